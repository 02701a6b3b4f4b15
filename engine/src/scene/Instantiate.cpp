/*
 * Copies GameObject trees into a scene and owns the objects of templates. The overloads at the end
 * funnel into InstantiateImpl, which works in passes: CloneTree builds inactive copies and records
 * which clone stands for which original, then field values are carried over through reflection and
 * JSON, deferred fixups run, and the new root is placed. Last, the active flags are restored and
 * the copies are woken together. CloneContext carries the id map and fixups between the passes, so
 * their order matters: a field that refers to a later sibling resolves only once the whole tree
 * exists.
 */
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace engine {

Prefab::Prefab(std::string name) : prefabName(std::move(name)) {}
Prefab::~Prefab() {
    // Links between transforms are raw pointers, so they are cut while the objects are still
    // alive; freeing the vector first could leave a transform pointing at a freed one.
    for (auto& o : objects) o->transform()->DetachChildren();
}

GameObject* Prefab::CreateObject(const std::string& objectName) {
    auto g = std::make_unique<GameObject>(objectName);
    g->isTemplate = true;
    GameObject* raw = g.get();
    objects.push_back(std::move(g));
    // The first object created becomes the root and stays it, so callers must create the
    // parentless object first.
    if (!rootObject) rootObject = raw;
    return raw;
}

namespace {

// Resolves references written by field getters ({"instance": id}): inside the cloned tree they
// point at the clone, outside it at the original object.
class CloneContext : public LoadContext {
public:
    // Original instance id to its clone, for game objects, transforms and components alike.
    std::unordered_map<int, Object*> map;
    std::vector<std::function<void()>> fixups;
    std::string current;

    void Defer(std::function<void()> fixup) override { fixups.push_back(std::move(fixup)); }
    Object* ResolveReference(const nlohmann::json& value, const TypeInfo&, std::string& error) override {
        if (!value.is_object() || !value.contains("instance")) {
            error = "unsupported reference while cloning";
            return nullptr;
        }
        int id = value["instance"].get<int>();
        // A hit means the target was cloned too. For example, a script on the root that refers to
        // its own child 12 gets the clone of 12, while a reference to an unrelated object 40
        // misses and keeps pointing at 40.
        auto it = map.find(id);
        if (it != map.end()) return it->second;
        return Engine::Current().FindByInstanceId(id);
    }
    void ReportError(std::string_view message) override { Log::Error("Instantiate: " + current + ": " + std::string(message)); }
};

// Depth first, parent before children, so `made` ends up in tree order. Field values are not
// copied here, as their references may name objects that are not cloned yet; `pairs` remembers
// what is left to copy.
GameObject* CloneTree(const GameObject* original, Scene& scene, CloneContext& ctx, std::vector<GameObject*>& made,
                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    GameObject* copy = GameObject::Create(original->name, &scene);
    copy->tag = original->tag;
    copy->layer = original->layer;
    copy->isStatic = original->isStatic;
    // Activation waits until the whole tree is wired.
    copy->SetActive(false);
    ctx.map[original->GetInstanceID()] = copy;
    // The copy has its own transform from the start, so it is mapped and filled by hand and the
    // component loop skips it.
    ctx.map[original->transform()->GetInstanceID()] = copy->transform();
    copy->transform()->SetLocalPosition(original->transform()->localPosition());
    copy->transform()->SetLocalRotation(original->transform()->localRotation());
    copy->transform()->SetLocalScale(original->transform()->localScale());
    made.push_back(copy);
    for (auto& c : original->Components()) {
        if (c->IsDestroyed() || c.get() == original->transform()) continue;
        auto obj = TypeRegistry::Instance().Create(c->GetType().Name());
        auto* comp = dynamic_cast<Component*>(obj.get());
        if (!comp) {
            Log::Error("Instantiate: component type " + c->GetType().Name() + " is not registered; left out of " +
                       original->name);
            continue;
        }
        // The cast succeeded, so ownership moves from `obj` to the unique_ptr passed on below;
        // without the release the component would be freed twice.
        obj.release();
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) static_cast<Behaviour*>(comp)->SetEnabled(b->enabled());
        copy->AddComponentObject(std::unique_ptr<Component>(comp), false);
        ctx.map[c->GetInstanceID()] = comp;
        pairs.emplace_back(c.get(), comp);
    }
    for (Transform* child : original->transform()->Children()) {
        if (child->gameObject()->IsDestroyed()) continue;
        GameObject* cc = CloneTree(child->gameObject(), scene, ctx, made, pairs);
        // The local position, rotation and scale were copied above, so they must be kept as they
        // are under the new parent.
        cc->transform()->SetParent(copy->transform(), false);
    }
    return copy;
}

}  // namespace

namespace detail {
GameObject* InstantiateImpl(const GameObject* original, const Vector3* position, const Quaternion* rotation,
                            Transform* parent, bool worldPositionStays) {
    if (!Object::IsAlive(original)) {
        Log::Error("The object you want to instantiate is null.");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    // A clone joins its parent's scene; with no parent, or a parent outside any scene, it goes to
    // the active one.
    Scene& scene = parent && parent->gameObject()->scene() ? *parent->gameObject()->scene() : engine.ActiveScene();
    CloneContext ctx;
    std::vector<GameObject*> made;
    std::vector<std::pair<const Component*, Component*>> pairs;
    GameObject* root = CloneTree(original, scene, ctx, made, pairs);
    root->name = original->name + "(Clone)";
    for (auto& [from, to] : pairs) {
        ctx.current = original->name + "/" + from->GetType().Name();
        for (const FieldInfo* f : from->GetType().AllFields()) {
            nlohmann::json j;
            f->get(*from, j);
            std::string error;
            // A field that cannot be copied is logged and left as the new component has it; the
            // rest of the clone goes on.
            if (!f->set(*to, j, ctx, error)) ctx.ReportError(f->name + ": " + error);
        }
    }
    for (auto& fix : ctx.fixups) fix();

    // Parenting comes first, so the given position and rotation are applied last and a change of
    // parent cannot shift them.
    if (parent) root->transform()->SetParent(parent, worldPositionStays);
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    // Restore the active flags of the original tree, then wake everything in tree order.
    std::vector<const GameObject*> originals;
    // Children are pushed in reverse so they pop in order: for children A, B the stack gets B then
    // A, and A with its subtree is visited before B.
    std::vector<const GameObject*> stack{original};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        originals.push_back(g);
        auto& ch = g->transform()->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            if (!(*it)->gameObject()->IsDestroyed()) stack.push_back((*it)->gameObject());
    }
    for (const GameObject* g : originals) {
        auto* copy = static_cast<GameObject*>(ctx.map[g->GetInstanceID()]);
        // Templates report inactive in the hierarchy; their own flag is what counts.
        copy->SetActiveSilently(g->activeSelf());
    }
    engine.AwakeObjects(made);
    return root;
}
}  // namespace detail

GameObject* GameObject::Instantiate(const GameObject* original) {
    return detail::InstantiateImpl(original, nullptr, nullptr, nullptr, false);
}
GameObject* GameObject::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
    return detail::InstantiateImpl(original, &position, &rotation, nullptr, false);
}
GameObject* GameObject::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent) {
    return detail::InstantiateImpl(original, &position, &rotation, parent, true);
}
GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return detail::InstantiateImpl(original, nullptr, nullptr, parent, worldPositionStays);
}

}  // namespace engine
