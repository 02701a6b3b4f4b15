#pragma once
// A headless engine with the ads manager on the offline SDK stand-in.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/online/HomeScreen.h"
#include "game/online/ServiceTypes.h"
#include "platform/ads/AdsSdk.h"

namespace testing_support {

/// Resets the SDK stand-in around a test and starts a manager on demand.
class ScopedAds {
public:
    ScopedAds() {
        platform::AdsSdk::Reset();
        game::RegisterServiceTypes(engine::TypeRegistry::Instance());
    }
    ~ScopedAds() { platform::AdsSdk::Reset(); }
    ScopedAds(const ScopedAds&) = delete;
    ScopedAds& operator=(const ScopedAds&) = delete;

    /// A manager on its own object; it starts the SDK, which answers in the next frame.
    static game::HomeScreen* Start(const char* name = "Ads") {
        return engine::GameObject::Create(name)->AddComponent<game::HomeScreen>();
    }
    static platform::AdsSdk::Script& Rewarded() {
        return platform::AdsSdk::Scripted(platform::AdKind::Rewarded);
    }
};

}  // namespace testing_support
