/*
 * Gives each component proxy its comparison, hash, text, copy and JSON form from a single list of
 * named members. Derived passes itself as the template argument, and each operation casts to it
 * and unfolds Derived::Fields() through ProxyValue for the member's type. Values travel from a
 * component through Capture into the proxy and back through Paste, with Expect checking the
 * component's kind first. Adding a setting to Fields() therefore brings it into all of these at
 * once, but Capture and Paste must be extended by hand.
 */
#pragma once
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "game/devtools/ComponentProxy.h"
#include "game/devtools/ProxyValue.h"

namespace game {

/// The common shape of a proxy for component kind C. The proxy lists its settings in field order
/// as `static auto Fields()` ((name, member) pairs) and does the reading and writing in
/// `Capture(C&)` and `Paste(C&)`; equality, hash, text, copying and the file form follow from the list.
template <typename Derived, typename C>
class ProxyOf : public ComponentProxy {
public:
    using ComponentType = C;

    std::string ClassName() const override { return Derived::kClassName; }

    /// Settings compared in field order.
    bool Equals(const Derived* other) const {
        if (!other) return false;
        // A proxy with an empty field list never uses self, hence the maybe_unused here and in the
        // methods below.
        [[maybe_unused]] const Derived& self = static_cast<const Derived&>(*this);
        return std::apply(
            [&](const auto&... f) {
                // The fold stops at the first setting that differs; with no settings at all it
                // yields true.
                return (ProxyValue<std::remove_cvref_t<decltype(self.*(f.second))>>::Equal(
                            self.*(f.second), other->*(f.second)) &&
                        ...);
            },
            Derived::Fields());
    }
    bool Equals(const ComponentProxy* other) const override {
        // typeid asks for exactly Derived, not a subclass, which also makes the static_cast below
        // valid.
        if (!other || typeid(*other) != typeid(Derived)) return false;
        return static_cast<const Derived&>(*this).Equals(static_cast<const Derived*>(other));
    }
    std::size_t Hash() const override {
        [[maybe_unused]] const Derived& self = static_cast<const Derived&>(*this);
        // Starting from the class name lets the kind count in the hash, even for a proxy without
        // settings.
        std::size_t h = std::hash<std::string>()(Derived::kClassName);
        std::apply(
            [&](const auto&... f) {
                (HashCombine(
                     h, ProxyValue<std::remove_cvref_t<decltype(self.*(f.second))>>::Hash(self.*(f.second))),
                 ...);
            },
            Derived::Fields());
        return h;
    }
    std::string ToString() const override {
        [[maybe_unused]] const Derived& self = static_cast<const Derived&>(*this);
        // Two settings a and b come out as "[Name] a: 1, b: 2"; first picks the space before the
        // first one and the comma before the rest.
        std::string out = "[" + std::string(Derived::kClassName) + "]";
        [[maybe_unused]] bool first = true;
        std::apply(
            [&](const auto&... f) {
                ((out += std::string(first ? " " : ", ") + f.first + ": " +
                         ProxyValue<std::remove_cvref_t<decltype(self.*(f.second))>>::Text(self.*(f.second)),
                  first = false),
                 ...);
            },
            Derived::Fields());
        return out;
    }

    engine::Component* CopyComponentValuesIntoProxy(engine::Component* component) override {
        // Expect throws before Capture runs, so a wrong component leaves the proxy untouched.
        static_cast<Derived&>(*this).Capture(Expect(component));
        return component;
    }
    engine::Component* PasteProxyValuesIntoComponent(engine::Component* component) override {
        static_cast<Derived&>(*this).Paste(Expect(component));
        return component;
    }
    std::unique_ptr<ComponentProxy> Clone() const override {
        // Copies as Derived, so the settings survive although the caller holds only the base type.
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

    nlohmann::json SettingsToJson() const override {
        [[maybe_unused]] const Derived& self = static_cast<const Derived&>(*this);
        // Starts as an object because a default json value is null, which SettingsFromJson would
        // refuse for a proxy without settings.
        nlohmann::json j = nlohmann::json::object();
        std::apply(
            [&](const auto&... f) {
                ((j[f.first] =
                      ProxyValue<std::remove_cvref_t<decltype(self.*(f.second))>>::ToJson(self.*(f.second))),
                 ...);
            },
            Derived::Fields());
        return j;
    }
    /// Every setting must be present and of its kind; nothing is changed otherwise.
    bool SettingsFromJson(const nlohmann::json& j, std::string& error) override {
        if (!j.is_object()) {
            error = std::string(Derived::kClassName) + ": expected the settings as an object";
            return false;
        }
        // Reads into a copy, so a failure halfway through the list does not leave a mix of old and
        // new settings.
        Derived read(static_cast<const Derived&>(*this));
        bool ok = true;
        // Once ok is false the remaining reads are skipped, so the error names the first bad
        // setting in field order.
        std::apply([&](const auto&... f) { ((ok = ok && Read(j, f.first, read.*(f.second), error)), ...); },
                   Derived::Fields());
        if (ok) static_cast<Derived&>(*this) = read;
        return ok;
    }

protected:
    /// A component of another kind is a programming error.
    static C& Expect(engine::Component* component) {
        // A null component also gives null here and is reported as "none"; a component derived
        // from C is accepted.
        auto* typed = dynamic_cast<C*>(component);
        if (!typed)
            throw std::invalid_argument(std::string(Derived::kClassName) + " expects a " +
                                        C::StaticType().Name() + ", got " +
                                        (component ? component->GetType().Name() : std::string("none")));
        return *typed;
    }

private:
    template <typename T>
    static bool Read(const nlohmann::json& j, const char* name, T& out, std::string& error) {
        // The contains test must come first, since looking up a missing key in a const json object
        // is undefined.
        if (!j.contains(name) || !ProxyValue<T>::FromJson(j[name], out)) {
            error = std::string(Derived::kClassName) + "." + name + ": missing or of the wrong kind";
            return false;
        }
        return true;
    }
};

}  // namespace game
