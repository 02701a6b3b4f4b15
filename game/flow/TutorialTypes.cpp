/*
 * Registers the component types of the tutorial, comic, kill streak, radars and fill bar with the
 * registry it is given, one Register call per type. The class headers are included in full because
 * the Register template is instantiated here for each of them.
 */
#include "game/flow/TutorialTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/flow/ComicController.h"
#include "game/flow/ImageFillController.h"
#include "game/flow/NavBlipReference.h"
#include "game/flow/NewRadarScript.h"
#include "game/flow/Radar.h"
#include "game/flow/RadarScalingScript.h"
#include "game/flow/TutorialArrow.h"
#include "game/flow/UIEndTutorialAnimation.h"
#include "game/flow/killstreak.h"

namespace game {

void RegisterTutorialTypes(engine::TypeRegistry& registry) {
    registry.Register<TutorialArrow>();
    registry.Register<UIEndTutorialAnimation>();
    registry.Register<ComicController>();
    registry.Register<killstreak>();
    registry.Register<NavBlipReference>();
    registry.Register<NewRadarScript>();
    registry.Register<RadarScalingScript>();
    registry.Register<Radar>();
    registry.Register<ImageFillController>();
}

}  // namespace game
