#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/AmmoPickupC17Proxy.h"

namespace game {

/// The ammunition pickup with its own mesh onto the plain one; the slot number stays the template's.
class C17toC20AmmoPickup {
public:
    static GameObjectProxy& ConvertC17ToC20AmmoPickup(const GameObjectProxy& source,
                                                      GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        auto listing = [](const char* label, const GameObjectProxy& g) {
            std::string entries;
            for (const auto& c : g.components) entries += c.ToString() + ", ";
            return engine::Fmt::Format(std::string(label) + ": {0},{1}",
                                       static_cast<int>(g.components.size()), entries);
        };
        engine::Log::Info(listing("C17Components", source));
        engine::Log::Info(listing("C20Components", target));
        S::Carry(source, target, 0);
        if (const auto* from = S::Source<AmmoPickupC17Proxy>(source, 3))
            if (auto* to = S::Target<AmmoPickupC17Proxy>(target, 3)) {
                to->weaponID = from->weaponID;
                to->ammoToAdd = from->ammoToAdd;
            }
        return target;
    }
};

}  // namespace game
