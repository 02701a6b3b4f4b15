/*
 * Turns animation curves into writes on live scene objects. SampleClip resolves each curve to a
 * cached Binding through Resolve, evaluates it at the given time and hands the number to a
 * PoseAccumulator. Add sums weighted values per target, and nothing in the scene changes until
 * Apply writes the averages, so several clips can be sampled into one pose before it is written.
 * SendEvent is separate from that path and calls a named method on the components of one object.
 */
#include "anim/PropertyBinding.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/LoadContext.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::anim_detail {

namespace {

// Clip values are plain numbers: nothing is deferred or referenced.
class NumberContext : public LoadContext {
public:
    // Runs the fixup at once, because the context is a local in Apply that lives for a single
    // field write.
    void Defer(std::function<void()> fixup) override { fixup(); }
    Object* ResolveReference(const nlohmann::json&, const TypeInfo&, std::string& error) override {
        error = "animation curves cannot set references";
        return nullptr;
    }
    void ReportError(std::string_view message) override { Log::Error(std::string(message)); }
};

// Vector and colour names share the same slots, so "g" and "y" both give 1. Returns -1 for
// anything else, and callers must check the range before using the result as an index.
int PartIndex(const std::string& part) {
    if (part == "x" || part == "r") return 0;
    if (part == "y" || part == "g") return 1;
    if (part == "z" || part == "b") return 2;
    if (part == "w" || part == "a") return 3;
    return -1;
}

// Accepts both the script names and the serialized m_ names. None means the head is not a
// transform property, and Resolve goes on to try the other forms.
BindKind TransformKind(const std::string& name) {
    if (name == "localPosition" || name == "m_LocalPosition") return BindKind::LocalPosition;
    if (name == "localEulerAngles" || name == "localEulerAnglesRaw" || name == "m_LocalEulerAngles")
        return BindKind::LocalEuler;
    if (name == "localScale" || name == "m_LocalScale") return BindKind::LocalScale;
    return BindKind::None;
}

float AsNumber(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>() ? 1.0f : 0.0f;
    if (j.is_number()) return j.get<float>();
    return 0.0f;
}

// The way back from AsNumber. A blended bool turns true only above one half, so exactly 0.5 gives
// false, and an int field is rounded rather than cut.
nlohmann::json FromNumber(const std::string& kind, float v) {
    if (kind == "bool") return v > 0.5f;
    if (kind == "int") return Mathf::RoundToInt(v);
    return v;
}

}  // namespace

bool Resolve(Binding& b, GameObject& root, const ClipCurve& curve, const std::string& clipName) {
    // A failure is final and returns quietly, which keeps a bad curve from logging on each sample.
    // A success holds only while its target lives; once that is gone the lookup below starts over.
    if (b.tried && (b.failed || b.target)) return !b.failed;
    b = Binding{};
    b.tried = true;
    auto fail = [&](const std::string& why) {
        b.failed = true;
        Log::Error("Animation clip '" + clipName + "' on " + root.name + ": cannot animate \"" +
                       (curve.path.empty() ? "" : curve.path + ":") + curve.property + "\": " + why,
                   &root);
        return false;
    };
    // An empty path means the curve drives the root object itself.
    Transform* node = curve.path.empty() ? root.transform() : root.transform()->Find(curve.path);
    if (!node) return fail("no child at path \"" + curve.path + "\"");
    GameObject* object = node->gameObject();

    const std::string& prop = curve.property;
    size_t dot = prop.find('.');
    if (dot == std::string::npos) return fail("expected Type.field or transform.part");
    std::string head = prop.substr(0, dot);
    std::string rest = prop.substr(dot + 1);

    // Transform properties come first and carry no type name: "localPosition.x" gives head
    // "localPosition", rest "x" and index 0. The shared part names also allow "w" and "a", so
    // index 3 has to be refused here.
    if (BindKind k = TransformKind(head); k != BindKind::None) {
        int i = PartIndex(rest);
        if (i < 0 || i > 2) return fail("unknown part \"" + rest + "\" (x, y or z)");
        b.kind = k;
        b.index = i;
        b.target = Ref<Object>(node);
        return true;
    }
    if (head == "GameObject") {
        if (rest != "active" && rest != "m_IsActive") return fail("only GameObject.active can be animated");
        b.kind = BindKind::Active;
        b.target = Ref<Object>(object);
        return true;
    }
    Component* component = object->GetComponentByTypeName(head);
    if (!component) return fail("no " + head + " component on " + object->name);
    std::string fieldName = rest;
    std::string part;
    // A second dot names one part of a field: "Light.color.g" splits into type "Light", field
    // "color" and part "g", which binds index 1.
    if (size_t d2 = rest.find('.'); d2 != std::string::npos) {
        fieldName = rest.substr(0, d2);
        part = rest.substr(d2 + 1);
    }
    // Caught before the field lookup so that Apply goes through SetEnabled instead of a plain
    // field write.
    if (fieldName == "enabled" || fieldName == "m_Enabled") {
        if (!dynamic_cast<Behaviour*>(component)) return fail(head + " cannot be disabled");
        b.kind = BindKind::Enabled;
        b.target = Ref<Object>(component);
        return true;
    }
    const FieldInfo* field = component->GetType().FindField(fieldName);
    if (!field) return fail(head + " has no field \"" + fieldName + "\" registered");
    nlohmann::json current;
    // The current value shows the field's shape. Without a part it must be a number or bool; with
    // a part it must be an array long enough to hold a number at that index.
    field->get(*component, current);
    if (part.empty()) {
        if (!current.is_number() && !current.is_boolean())
            return fail(head + "." + fieldName + " is a " + field->kind + ", not a number");
    } else {
        int i = PartIndex(part);
        if (i < 0 || !current.is_array() || static_cast<int>(current.size()) <= i ||
            !current[static_cast<size_t>(i)].is_number())
            return fail(head + "." + fieldName + " (" + field->kind + ") has no part \"" + part + "\"");
        b.index = i;
    }
    b.kind = BindKind::Field;
    b.field = field;
    b.target = Ref<Object>(component);
    return true;
}

void PoseAccumulator::Add(const Binding& b, float value, float weight) {
    Object* target = b.target.Alive();
    // Written as a negated comparison so that a NaN weight is refused as well. Each entry
    // therefore starts with a positive weight in the slot that created it, which Apply relies on
    // when it divides.
    if (!target || !(weight > 0.0f)) return;
    Entry* entry = nullptr;
    // Curves for x, y and z of one property share an entry, as do different clips driving the same
    // property. The field pointer tells two fields of one component apart.
    for (auto& e : entries)
        if (e.target.get() == target && e.kind == b.kind && e.field == b.field) {
            entry = &e;
            break;
        }
    if (!entry) {
        entries.push_back(Entry{b.target, b.kind, b.field});
        entry = &entries.back();
    }
    // Plain values have index -1 and use slot 0.
    int i = b.index < 0 ? 0 : b.index;
    entry->value[i] += value * weight;
    entry->weight[i] += weight;
}

void PoseAccumulator::Apply(float blend) {
    blend = Mathf::Clamp01(blend);
    std::vector<Entry> batch;
    // Takes the entries out before writing, so the accumulator is already empty if a setter leads
    // back into it.
    batch.swap(entries);
    for (auto& e : batch) {
        // Writing one value may destroy or deactivate another target: check each one.
        Object* target = e.target.Alive();
        if (!target) continue;
        auto mixed = [&](int i, float current) {
            // Dividing by the summed weight makes this a true average: 2 at weight 0.25 and 4 at
            // weight 0.75 sum to 3.5 over 1. Weights need not add up to one.
            float v = e.value[i] / e.weight[i];
            return blend >= 1.0f ? v : Mathf::LerpUnclamped(current, v, blend);
        };
        switch (e.kind) {
            case BindKind::LocalPosition:
            case BindKind::LocalScale:
            case BindKind::LocalEuler: {
                auto* t = static_cast<Transform*>(target);
                Vector3 v = e.kind == BindKind::LocalPosition ? t->localPosition()
                            : e.kind == BindKind::LocalScale  ? t->localScale()
                                                              : t->localEulerAngles();
                for (int i = 0; i < 3; ++i) {
                    // A part with no curve keeps the value just read from the transform, and
                    // skipping it also avoids dividing by zero.
                    if (!(e.weight[i] > 0.0f)) continue;
                    // Angles blend the short way round: halfway from 350 to 10 passes through 0,
                    // where a plain lerp would give 180. At full blend the averaged angle is
                    // written as it is.
                    if (e.kind == BindKind::LocalEuler && blend < 1.0f)
                        v[i] = Mathf::LerpAngle(v[i], e.value[i] / e.weight[i], blend);
                    else
                        v[i] = mixed(i, v[i]);
                }
                if (e.kind == BindKind::LocalPosition)
                    t->SetLocalPosition(v);
                else if (e.kind == BindKind::LocalScale)
                    t->SetLocalScale(v);
                else
                    t->SetLocalEulerAngles(v);
                break;
            }
            case BindKind::Active: {
                auto* g = static_cast<GameObject*>(target);
                bool on = mixed(0, g->activeSelf() ? 1.0f : 0.0f) > 0.5f;
                // SetActive is called on a real change only, not on each frame the curve is
                // sampled.
                if (on != g->activeSelf()) g->SetActive(on);
                break;
            }
            case BindKind::Enabled: {
                auto* beh = static_cast<Behaviour*>(target);
                bool on = mixed(0, beh->enabled() ? 1.0f : 0.0f) > 0.5f;
                if (on != beh->enabled()) beh->SetEnabled(on);
                break;
            }
            case BindKind::Field: {
                nlohmann::json j;
                // Reads the whole field again so that array parts without a curve are written back
                // unchanged.
                e.field->get(*target, j);
                if (j.is_array()) {
                    for (int i = 0; i < 4 && i < static_cast<int>(j.size()); ++i)
                        if (e.weight[i] > 0.0f)
                            j[static_cast<size_t>(i)] = mixed(i, AsNumber(j[static_cast<size_t>(i)]));
                } else {
                    j = FromNumber(e.field->kind, mixed(0, AsNumber(j)));
                }
                NumberContext ctx;
                std::string error;
                if (!e.field->set(*target, j, ctx, error))
                    Log::Error("Animation could not set " + e.field->name + ": " + error, target);
                break;
            }
            case BindKind::None:
                break;
        }
    }
}

void SampleClip(const AnimationClip& clip, float time, float weight, GameObject& root,
                std::vector<Binding>& cache, PoseAccumulator& pose) {
    // Entry i of the cache belongs to curve i. Only the size is compared, so a caller must keep a
    // separate cache for each pairing of clip and root.
    if (cache.size() != clip.curves.size()) cache.assign(clip.curves.size(), Binding{});
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        if (!Resolve(cache[i], root, clip.curves[i], clip.name)) continue;
        pose.Add(cache[i], clip.curves[i].curve.Evaluate(time), weight);
    }
}

void SendEvent(GameObject& target, const AnimationEvent& e, const std::string& where) {
    std::vector<Ref<Component>> receivers;
    // Holds references instead of walking the live list, since a called method may add or destroy
    // components. Alive() then skips those that are gone.
    for (auto& c : target.Components()) receivers.emplace_back(c.get());
    int handled = 0;
    for (auto& ref : receivers)
        if (Component* c = ref.Alive())
            if (Engine::CallMethod(*c, e.functionName, e.argument)) ++handled;
    if (handled == 0)
        Log::Error(
            "AnimationEvent '" + e.functionName + "' in " + where + " on " + target.name + " has no receiver",
            &target);
}

}  // namespace engine::anim_detail
