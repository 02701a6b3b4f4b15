#pragma once

namespace game {

/// The analytics recorder as the power-up offers see it: one call per press of an offer's earn
/// button counts the watched power-up video and sends its event. The recorder offers itself when
/// it starts; without one nothing is counted.
class IPowerUpVideos {
public:
    virtual ~IPowerUpVideos() = default;
    virtual void PowerUpVideoWatched() = 0;

    static IPowerUpVideos* instance();
    static void Offer(IPowerUpVideos* recorder);
};

}  // namespace game
