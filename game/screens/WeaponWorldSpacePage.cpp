/*
 * Keeps a row of weapon models around one selected index, with at most three of them placed at
 * rest. Set lays the row out at once, while a swipe goes through StartSlide to the Slide routine,
 * which moves up to four models frame by frame and changes the index only when it ends. Both paths
 * finish by raising onWeaponSelected with the new selection. The `scrolling` flag keeps swipes
 * from starting a second slide, and OnDisable clears it when a slide is cut short so that OnEnable
 * can lay the row out again.
 */
#include "game/screens/WeaponWorldSpacePage.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/core/Finder.h"
#include "game/core/IndexUtility.h"
#include "game/screens/UIWeaponUpgradeScreen.h"

namespace game {

// The one place where an index becomes a model. Out-of-range indices and destroyed models both
// give nullptr, so callers can ask for neighbours beyond the ends of the row without checking
// first.
UIWeapon* WeaponWorldSpacePage::At(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return weapon[static_cast<size_t>(i)].Alive();
}

UIWeapon* WeaponWorldSpacePage::Selected() const { return At(selectedWeaponIndex); }

void WeaponWorldSpacePage::Start() {
    Set();
    // The screen is also updated directly, so its first drawing does not depend on whether it is
    // already listening to onWeaponSelected.
    if (auto* screen = Finder::Get<UIWeaponUpgradeScreen>()) screen->UpdateSelectedWeapon(Selected());
}

void WeaponWorldSpacePage::OnEnable() {
    // The index still names the model from before the interrupted slide, so the layout returns to
    // that one and the unfinished step is dropped.
    if (resumeLayout) {
        resumeLayout = false;
        Set();
    }
    UISwipe* detector = swipe.Alive();
    if (!detector) {
        logOnce.Error("WeaponWorldSpacePage: no swipe detector, the carousel only moves by its buttons", this);
        return;
    }
    swipeLeftHandler = detector->onSwipeLeft.Add([this] { ScrollLeft(); }, this);
    swipeRightHandler = detector->onSwipeRight.Add([this] { ScrollRight(); }, this);
    // Remembers which detector holds the handlers. OnDisable removes them from this one, even if
    // `swipe` has been pointed elsewhere in the meantime.
    subscribed = detector;
}

void WeaponWorldSpacePage::OnDisable() {
    if (UISwipe* detector = subscribed.Alive()) {
        detector->onSwipeLeft.Remove(swipeLeftHandler);
        detector->onSwipeRight.Remove(swipeRightHandler);
    }
    subscribed = nullptr;
    // A slide cut short by the object going away would leave the carousel deaf to swipes.
    if (scrolling) {
        StopRoutine("Slide");
        scrolling = false;
        resumeLayout = true;
    }
}

// Hides every model first and then shows the centre and its neighbours, so nothing from an earlier
// layout stays visible. The index is clamped before it is used, as it can be set from outside or
// the list may have become shorter. With an empty list no event is raised.
void WeaponWorldSpacePage::Set() {
    if (weapon.empty()) {
        logOnce.Error("WeaponWorldSpacePage: no weapon models to show", this);
        return;
    }
    selectedWeaponIndex = IndexUtility::Clamp(weapon, selectedWeaponIndex);
    for (int i = 0; i < Count(); ++i) {
        UIWeapon* model = At(i);
        if (!model) {
            logOnce.Error("WeaponWorldSpacePage: weapon model " + std::to_string(i) + " is missing", this);
            continue;
        }
        model->ActiveLock();
        model->SetActive(false);
    }
    SetCenterWeapon();
    SetLeftWeapon();
    SetRightWeapon();
    onWeaponSelected.Invoke(Selected());
}

// Position and material are set before the model is activated. A null model is ignored, which is
// what lets the slide pass in missing neighbours.
void WeaponWorldSpacePage::Place(UIWeapon* model, const engine::Vector3& position, engine::Material* material) {
    if (!model) return;
    model->localPosition(position);
    model->SetMaterial(material);
    model->SetActive(true);
}

void WeaponWorldSpacePage::SetCenterWeapon() { Place(Selected(), CenterPosition(), diffuse.Alive()); }

void WeaponWorldSpacePage::SetLeftWeapon() {
    if (selectedWeaponIndex - 1 >= 0) Place(At(selectedWeaponIndex - 1), LeftPosition(), transparent.Alive());
}

void WeaponWorldSpacePage::SetRightWeapon() {
    if (selectedWeaponIndex + 1 <= Count() - 1)
        Place(At(selectedWeaponIndex + 1), RightPosition(), transparent.Alive());
}

void WeaponWorldSpacePage::SetDiffuse(UIWeapon* model) {
    if (model) model->SetMaterial(diffuse.Alive());
}

void WeaponWorldSpacePage::SetTransparent(UIWeapon* model) {
    if (model) model->SetMaterial(transparent.Alive());
}

engine::Vector3 WeaponWorldSpacePage::LocalPosition(int i) const {
    UIWeapon* model = At(i);
    return model ? model->localPosition() : engine::Vector3();
}

void WeaponWorldSpacePage::LocalPosition(int i, const engine::Vector3& value) {
    if (UIWeapon* model = At(i)) model->localPosition(value);
}

void WeaponWorldSpacePage::Move(int i, const engine::Vector3& target) { Move(At(i), target); }

// The step is a distance, not a fraction of the way: with scrollTime 0.25 a frame of 0.02 s moves
// the model 0.08 units. The default neighbour place is about 1.58 units from the centre, so a
// slide takes roughly 0.4 s.
void WeaponWorldSpacePage::Move(UIWeapon* model, const engine::Vector3& target) {
    if (!model) return;
    // Stays infinite when scrollTime is not positive, so the model reaches its target in a single
    // call.
    float step = std::numeric_limits<float>::infinity();
    if (scrollTime > 0.0f)
        step = engine::Time::deltaTime() / scrollTime;
    else
        // A slide at a speed of zero or below would never end and lock the carousel.
        logOnce.Error("WeaponWorldSpacePage: scrollTime must be above 0; the models jump into place", this);
    model->localPosition(engine::Vector3::MoveTowards(model->localPosition(), target, step));
}

void WeaponWorldSpacePage::MoveLeft() {
    selectedWeaponIndex = std::max(selectedWeaponIndex - 1, 0);
    Set();
}

// At the last model the index stays put, but Set still runs and raises the event. An empty list
// gives -1, for which At returns nullptr.
void WeaponWorldSpacePage::MoveRight() {
    selectedWeaponIndex = std::min(selectedWeaponIndex + 1, Count() - 1);
    Set();
}

void WeaponWorldSpacePage::ScrollLeft() { StartSlide(+1); }

void WeaponWorldSpacePage::ScrollRight() { StartSlide(-1); }

void WeaponWorldSpacePage::StartSlide(int direction) {
    if (scrolling) return;
    int next = selectedWeaponIndex + direction;
    // At either end of the row the swipe is ignored; the carousel does not wrap round.
    if (next < 0 || next > Count() - 1) return;
    StartRoutine("Slide", Slide(direction));
}

// From index 1 with direction +1, models 0, 1, 2 and 3 take the four roles; with direction -1 they
// are 2, 1, 0 and -1, the last being null and skipped by Place and Move. With spacing.x at 1.5 a
// forward slide takes them sideways from -1.5 to -3, 0 to -1.5, 1.5 to 0 and 3 to 1.5.
engine::Routine WeaponWorldSpacePage::Slide(int direction) {
    scrolling = true;
    const int i = selectedWeaponIndex;
    // Seen along the slide: `behind` leaves the row, `centre` steps aside, `incoming` takes the
    // middle and `next` comes in from beyond the neighbour place. Held as handles: a model may be
    // destroyed while the slide runs.
    engine::Ref<UIWeapon> behind = At(i - direction), centre = At(i), incoming = At(i + direction),
                          next = At(i + 2 * direction);
    const bool toNext = direction > 0;
    const engine::Vector3 beyondBehind = toNext ? FarLeftPosition() : FarRightPosition();
    const engine::Vector3 besideBehind = toNext ? LeftPosition() : RightPosition();
    const engine::Vector3 besideAhead = toNext ? RightPosition() : LeftPosition();
    const engine::Vector3 beyondAhead = toNext ? FarRightPosition() : FarLeftPosition();
    // The model coming in arrives as a neighbour, so it takes the neighbours' look at once.
    Place(next.Alive(), beyondAhead, transparent.Alive());
    // The incoming model turns opaque as it sets off, while the old centre keeps its opaque
    // material until the slide is over.
    SetDiffuse(incoming.Alive());
    // The exact comparison does end, because a move lands on the target itself once it is within
    // one step. Watching only the incoming model is enough: the other three have no longer way to
    // go and use the same step. If it is destroyed on the way, the loop stops as well.
    while (incoming.Alive() && incoming->localPosition() != CenterPosition()) {
        Move(behind.Alive(), beyondBehind);
        Move(centre.Alive(), besideBehind);
        Move(incoming.Alive(), CenterPosition());
        Move(next.Alive(), besideAhead);
        co_await engine::NextFrame();
    }
    SetTransparent(centre.Alive());
    if (UIWeapon* gone = behind.Alive()) gone->SetActive(false);
    // The index and the flag are updated before the event, so listeners see the new selection and
    // may start another slide.
    selectedWeaponIndex = i + direction;
    scrolling = false;
    onWeaponSelected.Invoke(Selected());
}

void WeaponWorldSpacePage::Describe(engine::TypeBuilder<WeaponWorldSpacePage>& t) {
    t.Field("selectedWeaponIndex", &WeaponWorldSpacePage::selectedWeaponIndex)
        .Field("scrollTime", &WeaponWorldSpacePage::scrollTime)
        .Field("spacing", &WeaponWorldSpacePage::spacing)
        .Field("diffuse", &WeaponWorldSpacePage::diffuse)
        .Field("transparent", &WeaponWorldSpacePage::transparent)
        .Field("swipe", &WeaponWorldSpacePage::swipe)
        .Field("weapon", &WeaponWorldSpacePage::weapon)
        .Method("Set", &WeaponWorldSpacePage::Set)
        .Method("ScrollLeft", &WeaponWorldSpacePage::ScrollLeft)
        .Method("ScrollRight", &WeaponWorldSpacePage::ScrollRight)
        .Method("MoveLeft", &WeaponWorldSpacePage::MoveLeft)
        .Method("MoveRight", &WeaponWorldSpacePage::MoveRight);
}

}  // namespace game
