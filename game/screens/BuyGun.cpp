/*
 * Draws the price label over the model on each GUI pass and handles the purchase when the model is
 * clicked. Ownership and the gold balance both live in the preferences; the purchase flag is read
 * from them at start and changed again only after a successful purchase has been saved.
 */
#include "game/screens/BuyGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
using engine::GUI;
using engine::Prefs;
using engine::Rect;
}  // namespace

void BuyGun::Start() {
    currentObject = gameObject();
    // The object's name is the ownership key, so two models with one name share a purchase, and
    // renaming a model loses it.
    gunName = gameObject()->name;
    isPurchased = Prefs::GetInt(gunName) > 0;
    GunNameStyle.fontSize = engine::Screen::width() / 45;
    GunBGStyle.fontSize = engine::Screen::width() / 45;
}

void BuyGun::OnGUI() {
    // Set here, not in Start: outside a GUI pass the depth would become every component's default.
    GUI::SetDepth(2);
    offset.x = offsetx;
    offset.y = offsety;
    GUI::SetBackgroundColor(engine::Color::clear());
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        missing.Error("BuyGun: no main camera; the price label is not drawn", this);
        return;
    }
    const engine::Vector3 p = camera->WorldToScreenPoint(transform()->position() + offset);
    // GUI coordinates run downwards, screen points upwards: on a screen 1080 high, a point at 800
    // is drawn at 280.
    const float y = static_cast<float>(engine::Screen::height()) - p.y;
    GUI::Label(Rect(p.x + 2, y + 2, 1, 1), gunInfo, GunBGStyle);
    GUI::Label(Rect(p.x - 2, y + 2, 1, 1), gunInfo, GunBGStyle);
    GUI::Label(Rect(p.x, y, 1, 1), gunInfo, GunNameStyle);
    gunInfo = isPurchased ? "Owned" : std::to_string(gunCost);
    GUI::Label(Rect(p.x, y, 10, 10), gunInfo, GunNameStyle);
}

void BuyGun::Play(const engine::Ref<engine::AudioClip>& clip) {
    engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>();
    if (source && clip)
        source->PlayOneShot(clip.get());
    else
        missing.Error("BuyGun: no audio source or sound on " + gameObject()->name, this);
}

void BuyGun::OnMouseDown() {
    Play(GunClicked);
    if (isPurchased) return;
    // A negative price would pass the balance test and pay the player: 500 - (-100) leaves 600. A
    // price of 0 is allowed.
    if (gunCost < 0) {
        missing.Error("BuyGun: " + gunName + " has a negative price; it is not for sale", this);
        Play(FailSound);
        return;
    }
    const int balance = Prefs::GetInt(kCurrency);
    if (balance < gunCost) {
        Play(FailSound);
        return;
    }
    // Ownership and payment are both set before the one save, so they are written together.
    Prefs::SetInt(gunName, 1);
    Prefs::SetInt(kCurrency, balance - gunCost);
    Prefs::Save();
    isPurchased = true;
    Play(CashRegister);
}

void BuyGun::Describe(engine::TypeBuilder<BuyGun>& t) {
    t.Field("gunCost", &BuyGun::gunCost)
        .Field("GunNameStyle", &BuyGun::GunNameStyle)
        .Field("GunBGStyle", &BuyGun::GunBGStyle)
        .Field("offsetx", &BuyGun::offsetx)
        .Field("offsety", &BuyGun::offsety)
        .Field("offset", &BuyGun::offset)
        .Field("GunClicked", &BuyGun::GunClicked)
        .Field("CashRegister", &BuyGun::CashRegister)
        .Field("FailSound", &BuyGun::FailSound)
        .Field("isPurchased", &BuyGun::isPurchased)
        .Field("gunInfo", &BuyGun::gunInfo);
}

}  // namespace game
