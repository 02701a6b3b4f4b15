/*
 * Copies a text resource into the static BVC without trimming it, so a line break at its end would
 * become part of the code.
 */
#include "game/core/ReadLoadBVC.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {

void ReadLoadBVC::LoadBVC() {
    engine::TextAsset* text = engine::Resources::LoadText("BVCText");
    if (!text) {
        engine::Log::Error("BVC: the text resource BVCText is missing; keeping " + BVC);
        return;
    }
    BVC = text->text;
    engine::Log::Info(engine::Fmt::Format("BVC: {0}", BVC));
}

}  // namespace game
