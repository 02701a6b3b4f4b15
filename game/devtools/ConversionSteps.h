#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/WeaponID.h"
#include "game/devtools/GameObjectProxy.h"

namespace game {

/// The moves every version converter is made of. A converter reads its source snapshot and
/// writes only into its target, a snapshot of its own: the template the target was captured from
/// is never touched. An entry that holds no proxy of the expected kind is logged and skipped.
class ConversionSteps {
public:
    /// The target takes the source's template details and name.
    static void Begin(const GameObjectProxy& source, GameObjectProxy& target) {
        target.prefabDetails = source.prefabDetails;
        target.name = source.name;
    }

    /// Only the place carries over: everything else stays the template's.
    static GameObjectProxy& PlaceOnly(const GameObjectProxy& source, GameObjectProxy& target) {
        Begin(source, target);
        Carry(source, target, 0);
        return target;
    }

    template <typename P>
    static const P* Source(const GameObjectProxy& s, std::size_t i) {
        return Typed<P>(s, i, "source");
    }
    template <typename P>
    static P* Target(GameObjectProxy& t, std::size_t i) {
        return const_cast<P*>(Typed<P>(t, i, "target"));
    }

    /// T[i] = a copy of S[i]'s settings.
    static void Carry(const GameObjectProxy& s, GameObjectProxy& t, std::size_t i) { Carry(s, t, i, i); }
    /// T[to] = a copy of S[from]'s settings.
    static void Carry(const GameObjectProxy& s, GameObjectProxy& t, std::size_t from, std::size_t to) {
        if (from >= s.components.size() || to >= t.components.size() || !s.components[from].proxy) {
            engine::Log::Error(engine::Fmt::Format("Converting {0}: no settings at entry {1} to carry",
                                                   s.name, static_cast<int>(from)));
            return;
        }
        t.components[to].proxy = s.components[from].proxy->Clone();
        t.components[to].ignored = false;
    }

    /// A legacy weapon slot number as a weapon identifier; a number outside the identifiers keeps
    /// the template's weapon (logged).
    static bool WeaponFromNumber(int number, WeaponID& out, const std::string& objectName) {
        if (number < 0 || number > static_cast<int>(WeaponID::GrenadeLauncher)) {
            engine::Log::Error(
                engine::Fmt::Format("Converting {0}: weapon number {1} names no weapon", objectName, number));
            return false;
        }
        out = static_cast<WeaponID>(number);
        return true;
    }

private:
    template <typename P>
    static const P* Typed(const GameObjectProxy& g, std::size_t i, const char* side) {
        const P* p = i < g.components.size() ? dynamic_cast<const P*>(g.components[i].proxy.get()) : nullptr;
        if (!p)
            engine::Log::Error(engine::Fmt::Format("Converting {0}: the {1} has no {2} at entry {3}", g.name,
                                                   side, std::string(P::kClassName), static_cast<int>(i)));
        return p;
    }
};

}  // namespace game
