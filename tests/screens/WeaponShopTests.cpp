// The weapon shop screen: buying weapons and upgrades with cubes, equipping, the buy and free-cubes
// buttons, the stat bars and the rewarded-cubes popup, all against the preference store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Data.h"
#include "game/core/Finder.h"
#include "game/core/Locator.h"
#include "game/player/UISwipe.h"
#include "game/screens/IRewardedAds.h"
#include "game/screens/UIUpgradeSlot.h"
#include "game/screens/UIUpgradeSlotManager.h"
#include "game/screens/UIWeapon.h"
#include "game/screens/UIWeaponUpgradePopup.h"
#include "game/screens/UIWeaponUpgradeScreen.h"
#include "game/screens/WeaponWorldSpacePage.h"
#include "game/weapons/BlockCurrency.h"
#include "game/weapons/Weapon.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::BlockCurrency;
using game::Data;
using game::UIButton;
using game::UIUpgradeSlot;
using game::WeaponAttachType;
using game::WeaponID;
using game::WeaponUpgradeID;

/// An ads manager whose rewarded ad is on screen until the test ends it.
class FakeRewardedAds : public engine::MonoBehaviour, public game::IRewardedAds {
    VANTREL_TYPE(FakeRewardedAds, engine::MonoBehaviour)
public:
    // When false, showing is refused before the counter or the callback is touched.
    bool ready = true;
    int shows = 0;
    // The reward callback of the ad on screen, held until the test decides how the ad ends, and
    // empty while none is running.
    std::function<void()> pending;
    bool IsRewardedAdReady() const override { return ready; }
    // True means just that the ad has started. The reward is not paid here, which lets a test look
    // at the balance between the start and the end of the ad.
    bool ShowRewardedAd(std::function<void()> onReward) override {
        if (!ready) return false;
        ++shows;
        pending = std::move(onReward);
        return true;
    }
    // The callback runs for a rewarded end and is dropped either way, so a second call pays
    // nothing more.
    void Finish(bool rewarded) {
        if (rewarded && pending) pending();
        pending = nullptr;
    }
};

// A whole tap, down then up, handed straight to the component. No hit testing takes part, so a
// test can also press a button that is hidden.
void Press(UIButton* button) {
    engine::PointerEventData e;
    button->OnPointerDown(e);
    button->OnPointerUp(e);
}

/// The shop with two weapons on its carousel: an M4 (1000 cubes; a scope at level 1 for 200 and a
/// muzzle at level 2 for 400) and a WandFire (500 cubes, no upgrades); three upgrade slots, the
/// buy-upgrade button, the popup and three stat bars.
class ShopTest : public testing_support::EngineFixture {
protected:
    // Prepares the shop data but not the screen. GoogleTest makes a new fixture for each test, so
    // a test may change m4 or wand before calling Open without affecting the others.
    ShopTest() {
        Make("Locator")->AddComponent<game::Locator>();
        finder = Make("Finder")->AddComponent<game::Finder>();
        m4 = Stats(WeaponID::M4, 1000, {22, 0.1f, 120, 45});
        // An upgrade's values are differences from the base. With the scope on, the first value
        // goes from 22 to 25, the third from 120 to 140, and the second, the fire rate, is lowered
        // from 0.1 to 0.08.
        m4->upgrade = {Upgrade(WeaponUpgradeID::Upgrade1, 200, {3, 0.02f, 20, 30}),
                       Upgrade(WeaponUpgradeID::Upgrade2, 400, {4, 0.03f, 10, 0})};
        wand = Stats(WeaponID::WandFire, 500, {0, 0.5f, 100, 50});
    }
    ~ShopTest() override { engine::Time::SetTimeScale(1.0f); }

    // The base values sit on a weapon component of an inactive template object, which the stats
    // refer to. The returned pointer stays valid while more stats are added, because the vector
    // holds owning pointers and moves those, not the stats themselves.
    game::WeaponStats* Stats(WeaponID id, int cost, game::WeaponValues base) {
        GameObject* templ = Make("Template");
        templ->SetActive(false);
        templ->AddComponent<game::Weapon>()->_values = base;
        auto stats = std::make_unique<game::WeaponStats>();
        stats->_id = id;
        stats->cost = cost;
        stats->_weapon = templ;
        assets.push_back(std::move(stats));
        return assets.back().get();
    }
    static game::WeaponUpgrade Upgrade(WeaponUpgradeID id, int cost, game::WeaponValues v) {
        game::WeaponUpgrade u;
        u.id = id;
        u.cost = cost;
        u.values = v;
        return u;
    }
    engine::Text* Label(const std::string& name, GameObject* parent) {
        GameObject* g = Make(name);
        g->transform()->SetParent(parent->transform(), false);
        return g->AddComponent<engine::Text>();
    }
    UIButton* Button(const std::string& name) { return Make(name)->AddComponent<UIButton>(); }
    // A slot belongs to one upgrade level, fixed by its type, but carries an icon for each of
    // three attachment kinds, since the weapon on show decides what that level holds. It is
    // activated after icons, labels and cube picture are in place.
    UIUpgradeSlot* Slot(WeaponUpgradeID level) {
        GameObject* g = Make("Slot");
        g->SetActive(false);
        g->AddComponent<engine::Button>();
        auto* slot = g->AddComponent<UIUpgradeSlot>();
        slot->_type = level;
        for (WeaponAttachType type : {WeaponAttachType::Clip, WeaponAttachType::Scope, WeaponAttachType::Muzzle}) {
            GameObject* icon = Make("Icon");
            icon->transform()->SetParent(g->transform(), false);
            slot->icon.push_back({type, icon});
        }
        slot->titleLabel = Label("Title", g);
        slot->costLabel = Label("Cost", g);
        slot->infoLabel = Label("Info", g);
        GameObject* cube = Make("CubeIcon");
        cube->transform()->SetParent(g->transform(), false);
        slot->cubeIcon = cube->AddComponent<engine::Image>();
        g->SetActive(true);
        return slot;
    }
    // Needs the carousel to exist already, as the model becomes its child. The lock picture, id,
    // stats and attachments all come before Set, and the model is returned still inactive.
    game::UIWeapon* Model(WeaponID id, game::WeaponStats* stats, std::vector<game::WeaponAttachment> parts) {
        GameObject* g = Make(std::string(engine::EnumToName(id)));
        g->SetActive(false);
        g->transform()->SetParent(carousel->transform(), false);
        GameObject* lock = Make("Locked");
        lock->transform()->SetParent(g->transform(), false);
        lock->AddComponent<engine::SpriteRenderer>();
        auto* w = g->AddComponent<game::UIWeapon>();
        w->id = id;
        w->_stats = stats;
        w->attachmentManager.attachment = std::move(parts);
        w->Set();
        return w;
    }
    // Level and kind, together with the weapon's id, form the key under which the attachment's
    // flags are stored.
    static game::WeaponAttachment Part(WeaponUpgradeID level, WeaponAttachType type) {
        game::WeaponAttachment a;
        a._upgradeID = level;
        a._type = type;
        return a;
    }

    /// Builds and opens the shop on `index` with `cubes` in the balance.
    void Open(int cubes, int index = 0) {
        // Written and saved before the screen exists, so the first drawing shows this balance and
        // a refused purchase still finds it on disk after ReopenStore.
        BlockCurrency::Balance(cubes);
        engine::Prefs::Save();
        GameObject* canvas = Make("Canvas");
        // Everything below is wired under an inactive canvas, and the single activation at the end
        // opens the shop as a whole. Activating earlier would let components start with fields
        // still unset.
        canvas->SetActive(false);
        carousel = Make("Carousel");
        carousel->transform()->SetParent(canvas->transform(), false);
        page = carousel->AddComponent<game::WeaponWorldSpacePage>();
        page->diffuse = engine::Material::Create();
        page->transparent = engine::Material::Create();
        page->swipe = Make("Swipe")->AddComponent<game::UISwipe>();
        page->selectedWeaponIndex = index;
        // The order fixes the indices used by the tests: 0 is the M4, 1 the WandFire.
        page->weapon = {Model(WeaponID::M4, m4, {Part(WeaponUpgradeID::Upgrade1, WeaponAttachType::Scope),
                                                 Part(WeaponUpgradeID::Upgrade2, WeaponAttachType::Muzzle)}),
                        Model(WeaponID::WandFire, wand, {})};
        // Switched on while the canvas above them is still off, so the models come up together
        // with it.
        for (auto& w : page->weapon) w->gameObject()->SetActive(true);
        GameObject* screenObject = Make("Screen");
        screenObject->transform()->SetParent(canvas->transform(), false);
        screen = screenObject->AddComponent<game::UIWeaponUpgradeScreen>();
        screen->rewardedCubes = 150;
        screen->page = page;
        screen->weaponName = Label("Name", canvas);
        screen->UICurrency = Label("Cubes", canvas);
        screen->UIWeaponCost = Label("Cost", canvas);
        screen->closeButton = Button("Close");
        screen->freeCubesButton = Button("FreeCubes");
        screen->buyWeaponButton = Button("BuyWeapon");
        screen->plusButton = Button("Plus");
        screen->magicButton = Button("Magic");
        // The upper ends exceed the values the tests read from the bars, the largest being 25,
        // 0.92 and 140.
        screen->maxValues = {40, 1.0f, 200.0f, 60.0f};
        for (int i = 0; i < 3; ++i) screen->statsSlider.push_back(Make("Bar")->AddComponent<engine::Slider>());
        // One slot more than the M4 has upgrades, so the tests can see what happens to a slot
        // without anything to offer.
        slots = {Slot(WeaponUpgradeID::Upgrade1), Slot(WeaponUpgradeID::Upgrade2), Slot(WeaponUpgradeID::Upgrade3)};
        for (auto* s : slots) screen->toggleUpgrade.push_back(s);
        GameObject* managerObject = Make("UpgradeSlots");
        manager = managerObject->AddComponent<game::UIUpgradeSlotManager>();
        for (auto* s : slots) manager->slots.push_back(s);
        manager->buyUpgradeButton = Button("BuyUpgrade");
        manager->buyUpgradeButtonText = Label("BuyUpgradeText", managerObject);
        manager->buyUpgradeButtonCostText = Label("BuyUpgradeCost", managerObject);
        screen->upgradeSlotManager = manager;
        GameObject* popupObject = Make("Popup");
        popupObject->SetActive(false);
        popup = popupObject->AddComponent<game::UIWeaponUpgradePopup>();
        popup->closeButton = Button("PopupClose");
        popup->wacthVideosButton = Button("WatchVideo");
        // The screen and the popup are registered here before activation, so they can be looked up
        // from the first drawing on.
        finder->item = {screen, popup};
        canvas->SetActive(true);
        Step();  // the carousel lays itself out and draws the shop
    }
    bool Shown(UIButton* b) { return b->gameObject()->activeSelf(); }
    bool PopupShown() { return popup->gameObject()->activeSelf(); }
    game::UIWeapon* Weapon(int i) { return page->weapon[static_cast<size_t>(i)].Alive(); }
    /// A stored flag ("unlocked" or "on") of one of the M4's attachments.
    static bool Flag(WeaponUpgradeID level, WeaponAttachType type, const char* flag) {
        return Data::LoadAttachment(Data::AttachmentKey(WeaponID::M4, level, type), flag);
    }
    // Marks the weapon as bought in the store without charging for it. Tests call it before Open,
    // so the shop is drawn with the weapon already owned.
    void Own(WeaponID id) { Data::WeaponUnlocked(id, true); }
    /// What a new program would read from the disk.
    void ReopenStore() {
        engine::Prefs::Close();
        engine::Prefs::Open(prefsFolder.path());
    }

    // Owns the stats that m4, wand and the models merely point to.
    std::vector<std::unique_ptr<game::WeaponStats>> assets;
    game::WeaponStats *m4 = nullptr, *wand = nullptr;
    game::Finder* finder = nullptr;
    GameObject* carousel = nullptr;
    // This and the members below refer to the shop built by the latest Open; a test that opens
    // several in a loop must fetch its pointers anew.
    game::WeaponWorldSpacePage* page = nullptr;
    game::UIWeaponUpgradeScreen* screen = nullptr;
    std::vector<UIUpgradeSlot*> slots;
    game::UIUpgradeSlotManager* manager = nullptr;
    game::UIWeaponUpgradePopup* popup = nullptr;
    testing_support::AnalyticsRecorder analytics;
};

// A blank needs a lower-case letter directly before a capital. EMGun stays whole because its G
// follows a capital, and Handgun9mm because a digit is no capital.
TEST(WeaponShopNames, ABlankGoesBetweenALowerCaseLetterAndTheCapitalAfterIt) {
    struct Case {
        const char* id;
        const char* shown;
    } cases[] = {{"WandFire", "Wand Fire"}, {"GrenadeLauncher", "Grenade Launcher"}, {"AK47", "AK47"},
                 {"EMGun", "EMGun"}, {"Handgun9mm", "Handgun9mm"}, {"DualBlade", "Dual Blade"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(game::UIWeaponUpgradeScreen::DisplayName(c.id), c.shown);
    }
}

// The price is 1000: exactly that much is enough and leaves 0, 1300 leaves 300, and 999 is refused
// with the balance untouched. The checks follow ReopenStore, so the purchase must have been saved
// by the button press itself and not by some later event.
TEST_F(ShopTest, BuyingAWeaponCostsItsPriceUnlocksAndEquipsItAndReachesTheDisk) {
    struct Case {
        int cubes;
        bool bought;
        int left;
    } cases[] = {{1000, true, 0}, {1300, true, 300}, {999, false, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cubes);
        // The previous case may have left the M4 unlocked and equipped, which would hide the
        // purchase under test.
        engine::Prefs::DeleteAll();
        engine::Prefs::Save();
        analytics.events.clear();
        Open(c.cubes);
        Press(screen->buyWeaponButton.Alive());
        ReopenStore();
        EXPECT_EQ(BlockCurrency::Balance(), c.left);
        EXPECT_EQ(Data::WeaponUnlocked(WeaponID::M4), c.bought);
        // The key exists after a purchase and not after a refusal, so nothing may be equipped by
        // merely opening the shop.
        EXPECT_EQ(engine::Prefs::HasKey("EquipedWeapon"), c.bought);
        EXPECT_EQ(Weapon(0)->Unlocked(), c.bought);
        EXPECT_EQ(Shown(screen->buyWeaponButton.Alive()), !c.bought);
        EXPECT_EQ(Weapon(0)->locked->gameObject()->activeSelf(), !c.bought) << "the lock picture";
        EXPECT_EQ(PopupShown(), !c.bought) << "a refused purchase offers cubes";
        EXPECT_EQ(screen->UICurrency->text, std::to_string(c.left));
        if (c.bought) {
            EXPECT_EQ(Data::LastWeapon(), WeaponID::M4);
            // The whole list is compared, so opening and buying must report one event apiece, in
            // this order.
            EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"EnterWeaponUpgradeSystem",
                                                                  "BuyWeaponWeaponUpgradeSystem"}));
            // Owned now: the upgrades can be bought, the first one is offered.
            EXPECT_TRUE(Shown(manager->buyUpgradeButton.Alive()));
        }
        // Clears away the popup a refusal has opened, then presses the buy button again. After a
        // purchase that button is hidden, but the tap reaches it all the same, so ownership itself
        // has to stop a second sale.
        popup->gameObject()->SetActive(false);
        Press(screen->buyWeaponButton.Alive());
        EXPECT_EQ(BlockCurrency::Balance(), c.left) << "an owned weapon is never sold twice";
        // Takes down the canvas with all that hangs under it; the frame after it lets the
        // destruction finish before the next case opens another shop.
        engine::Object::Destroy(screen->transform()->parent()->gameObject());
        Step();
    }
}

// The two balances lie on either side of the price. At 999 the free-cubes button is offered, at
// 1000 it is not, while the buy button stays visible for both, since pressing it when short leads
// to the popup.
TEST_F(ShopTest, ALockedWeaponOffersNoUpgradesAndFreeCubesOnlyWhenShort) {
    for (int cubes : {999, 1000}) {
        SCOPED_TRACE(cubes);
        Open(cubes);
        EXPECT_EQ(screen->weaponName->text, "M4");
        EXPECT_EQ(screen->UIWeaponCost->text, "1000");
        EXPECT_TRUE(Shown(screen->buyWeaponButton.Alive()));
        EXPECT_FALSE(Shown(manager->buyUpgradeButton.Alive()));
        EXPECT_EQ(Shown(screen->freeCubesButton.Alive()), cubes < 1000);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            // Both upgrades would cost less than either balance, so it is the locked weapon and
            // not the price that disables the slots. They stay visible to show what the weapon can
            // get.
            EXPECT_FALSE(slots[static_cast<size_t>(i)]->interactable());
            EXPECT_TRUE(slots[static_cast<size_t>(i)]->gameObject()->activeSelf());
        }
        EXPECT_EQ(slots[0]->TitleLabel(), "Scope") << "the slots name this weapon's attachments";
        EXPECT_FALSE(slots[2]->gameObject()->activeSelf()) << "the M4 has no third upgrade";
        engine::Object::Destroy(screen->transform()->parent()->gameObject());
        Step();
    }
}

// With 450 cubes the scope at 200 and the muzzle at 400 are each affordable, but not both. Buying
// the scope leaves 250, so the same redraw has to equip the scope, raise the bars, move the offer
// on to the muzzle and disable its slot.
TEST_F(ShopTest, AnAffordableUpgradeIsBoughtAndEquippedByATapAndTheNextOneIsOffered) {
    Own(WeaponID::M4);
    Open(450);
    EXPECT_TRUE(slots[0]->interactable());
    EXPECT_TRUE(slots[1]->interactable());
    EXPECT_EQ(manager->buyUpgradeButtonText->text, "Buy Scope");
    EXPECT_EQ(manager->buyUpgradeButtonCostText->text, "200");
    EXPECT_NEAR(screen->statsSlider[1]->value(), 0.9f, 1e-5f) << "fire speed is 1 - fire rate";

    // One tap on a slot both buys and equips, so both stored flags must be set after the reload.
    slots[0]->OnPointerUp({});
    ReopenStore();
    EXPECT_EQ(BlockCurrency::Balance(), 250);
    EXPECT_TRUE(Flag(WeaponUpgradeID::Upgrade1, WeaponAttachType::Scope, "unlocked"));
    EXPECT_TRUE(Flag(WeaponUpgradeID::Upgrade1, WeaponAttachType::Scope, "on"));
    EXPECT_EQ(slots[0]->infoLabel->text, "Equipped");
    EXPECT_FALSE(slots[0]->costLabel->gameObject()->activeSelf()) << "an owned upgrade shows no price";
    EXPECT_EQ(manager->buyUpgradeButtonText->text, "Buy Muzzle");
    EXPECT_FALSE(slots[1]->interactable()) << "250 cubes do not buy the 400-cube muzzle";
    // The bars include the equipped scope: 22 + 3, then 1 - (0.1 - 0.02), then 120 + 20.
    EXPECT_EQ(screen->statsSlider[0]->value(), 25.0f);
    EXPECT_NEAR(screen->statsSlider[1]->value(), 0.92f, 1e-5f);
    EXPECT_EQ(screen->statsSlider[2]->value(), 140.0f);
    EXPECT_EQ(analytics.Names().back(), "BuyUpgradeWeaponUpgradeSystem");

    // The buy button with too few cubes opens the popup and buys nothing.
    Press(manager->buyUpgradeButton.Alive());
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(BlockCurrency::Balance(), 250);
    EXPECT_FALSE(Flag(WeaponUpgradeID::Upgrade2, WeaponAttachType::Muzzle, "unlocked"));
}

// Once an upgrade is owned its slot works as a plain switch, even with an empty balance. Ownership
// and use are separate flags: the first tap clears "on" but must leave "unlocked" set, or the
// player would have to pay again.
TEST_F(ShopTest, OwnedUpgradesEquipAndUnequipAtNoCostAndTheBuyButtonHides) {
    Own(WeaponID::M4);
    // Stored before Open, so the shop finds both upgrades owned and equipped when it first draws.
    for (auto level : {WeaponUpgradeID::Upgrade1, WeaponUpgradeID::Upgrade2}) {
        WeaponAttachType type = level == WeaponUpgradeID::Upgrade1 ? WeaponAttachType::Scope : WeaponAttachType::Muzzle;
        Data::SaveAttachment(Data::AttachmentKey(WeaponID::M4, level, type), "unlocked", true);
        Data::SaveAttachment(Data::AttachmentKey(WeaponID::M4, level, type), "on", true);
    }
    Open(0);
    EXPECT_FALSE(Shown(manager->buyUpgradeButton.Alive()));
    ASSERT_TRUE(slots[1]->interactable());
    slots[1]->OnPointerUp({});
    ReopenStore();
    EXPECT_FALSE(Flag(WeaponUpgradeID::Upgrade2, WeaponAttachType::Muzzle, "on"));
    EXPECT_TRUE(Flag(WeaponUpgradeID::Upgrade2, WeaponAttachType::Muzzle, "unlocked"));
    EXPECT_EQ(slots[1]->infoLabel->text, "Unequipped");
    slots[1]->OnPointerUp({});
    EXPECT_EQ(slots[1]->infoLabel->text, "Equipped");
    EXPECT_EQ(BlockCurrency::Balance(), 0);
    EXPECT_FALSE(PopupShown());
}

// The effects are attached after the shop has opened, so the first drawing has nothing to play and
// the Redraw below is what starts them. Slot 1 is affordable too but has no effects; the error
// count at the end shows that this is tolerated.
TEST_F(ShopTest, ASlotPlaysItsBuyableEffectWhenAffordableAndItsEquippedEffectOnPurchase) {
    Own(WeaponID::M4);
    Open(450);
    auto effect = [this](const char* name) {
        auto* a = Make(name)->AddComponent<engine::Animator>();
        a->SetController(engine::AnimatorController::Load("animators/ShopPlay"));
        return a;
    };
    engine::Animator* buyable = effect("Buyable");
    engine::Animator* equipped = effect("Equipped");
    slots[0]->fx = {buyable, equipped};
    // The third slot is hidden for the M4, and its animator must stay still even though the slot
    // has one.
    slots[2]->fx = {effect("Unused"), nullptr};
    auto playing = [](engine::Animator* a) { return a->GetCurrentAnimatorStateInfo(0).IsName("Play"); };
    screen->Redraw();
    Step();
    EXPECT_TRUE(playing(buyable));
    // The flag is a request that is used up when the effect starts, so later frames do not restart
    // it.
    EXPECT_FALSE(slots[0]->playBuyable) << "played once for this redraw";
    EXPECT_FALSE(playing(equipped));
    EXPECT_FALSE(playing(slots[2]->fx.animatorBuyable.Alive())) << "a hidden slot plays nothing";
    // Lets the first effect run out, so that finding it playing after the purchase would mean it
    // had been started again.
    Step(60);
    slots[0]->OnPointerUp({});
    Step();
    EXPECT_TRUE(playing(equipped));
    EXPECT_FALSE(playing(buyable)) << "an owned slot is no longer buyable";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// The offer follows the manager's slot list, not the upgrade level. After the swap the muzzle
// comes first, is sold at 400 out of 5000 although the scope is still unowned, and the scope is
// offered next.
TEST_F(ShopTest, WithTwoUpgradesUnownedTheButtonNamesTheFirstInTheManagersOrder) {
    Own(WeaponID::M4);
    Open(5000);
    std::swap(manager->slots[0], manager->slots[1]);
    screen->Redraw();
    EXPECT_EQ(manager->buyUpgradeButtonText->text, "Buy Muzzle");
    Press(manager->buyUpgradeButton.Alive());
    EXPECT_EQ(BlockCurrency::Balance(), 4600);
    EXPECT_TRUE(Flag(WeaponUpgradeID::Upgrade2, WeaponAttachType::Muzzle, "on"));
    EXPECT_EQ(manager->buyUpgradeButtonText->text, "Buy Scope");
}

// The button adds 100 up to a ceiling of 9999: 120 becomes 220, and 9950 stops at 9999. A balance
// already above the ceiling is kept, because cutting 12000 down to 9999 would take cubes away.
TEST_F(ShopTest, FreeCubesNeverLowerTheBalance) {
    struct Case {
        int before, after;
    } cases[] = {{9950, 9999}, {120, 220}, {12000, 12000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Open(0);
        // Written straight to the store after the shop has opened, so the handler must read the
        // balance afresh instead of relying on the number on screen.
        engine::Prefs::SetInt(BlockCurrency::Data, c.before);  // as a reward written elsewhere may
        Press(screen->magicButton.Alive());
        ReopenStore();
        EXPECT_EQ(BlockCurrency::Balance(), c.after);
        EXPECT_EQ(screen->UICurrency->text, std::to_string(c.after));
        engine::Object::Destroy(screen->transform()->parent()->gameObject());
        Step();
    }
}

// Follows the reward through three ads: one watched to the end, one closed early and one that is
// not ready. The screen grants 150 cubes, so 100 becomes 250 on the first and must stay there on
// the second.
TEST_F(ShopTest, TheRewardedAdsCubesArriveOnlyWhenTheAdPaysOut) {
    auto* ads = Make("Ads")->AddComponent<FakeRewardedAds>();
    game::IRewardedAds::Offer(ads);
    Open(100);
    // The free-cubes button offers the popup rather than doing nothing.
    ASSERT_TRUE(Shown(screen->freeCubesButton.Alive()));
    Press(screen->freeCubesButton.Alive());
    ASSERT_TRUE(PopupShown());
    // The offer is already open, so the button leading to it is taken away meanwhile.
    EXPECT_FALSE(Shown(screen->freeCubesButton.Alive()));

    Press(popup->wacthVideosButton.Alive());
    EXPECT_EQ(ads->shows, 1);
    // The popup closes when the ad starts, not when it pays out.
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(BlockCurrency::Balance(), 100) << "nothing before the ad has paid out";
    ads->Finish(true);
    ReopenStore();
    EXPECT_EQ(BlockCurrency::Balance(), 250);
    EXPECT_EQ(screen->UICurrency->text, "250");

    screen->OpenPopup();
    Press(popup->wacthVideosButton.Alive());
    ads->Finish(false);
    EXPECT_EQ(BlockCurrency::Balance(), 250) << "an ad closed early grants nothing";

    ads->ready = false;
    screen->OpenPopup();
    Press(popup->wacthVideosButton.Alive());
    // Still the count of the two earlier ads. A refused ad keeps the popup open, leaving the
    // player the choice to try again or close it.
    EXPECT_EQ(ads->shows, 2);
    EXPECT_TRUE(PopupShown()) << "with no ad ready the watch button does nothing";
    Press(popup->closeButton.Alive());
    EXPECT_FALSE(PopupShown());
}

// Hides and shows the whole shop three times after opening. Handlers added at each showing and not
// taken off again would be counted four times here, and a single tap would then run its action
// repeatedly.
TEST_F(ShopTest, ReopeningTheScreenLeavesOneHandlerPerButton) {
    Open(5000);
    GameObject* canvas = screen->transform()->parent()->gameObject();
    for (int i = 0; i < 3; ++i) {
        canvas->SetActive(false);
        canvas->SetActive(true);
    }
    for (UIButton* b : {screen->buyWeaponButton.Alive(), screen->closeButton.Alive(), screen->magicButton.Alive(),
                        screen->freeCubesButton.Alive(), screen->plusButton.Alive()}) {
        SCOPED_TRACE(b->gameObject()->name);
        EXPECT_EQ(b->up.Count(), 1);
    }
    EXPECT_EQ(slots[0]->onToggle.Count(), 1);
    EXPECT_EQ(page->onWeaponSelected.Count(), 1);
    // One tap on the 1000-cube weapon must take 1000 from 5000, once.
    Press(screen->buyWeaponButton.Alive());
    EXPECT_EQ(BlockCurrency::Balance(), 4000);
}

// Two kinds of incomplete data: an attachment on the model that the stats do not list, and a
// weapon with no stats at all. Both must be logged and leave balance and ownership as they were,
// since without a price nothing can be charged.
TEST_F(ShopTest, AnUpgradeWithNoPriceOrAWeaponWithNoShopDataIsLeftAloneWithAnError) {
    Own(WeaponID::M4);
    m4->upgrade.pop_back();  // level 2 keeps its model but loses its price
    Open(5000);
    // Called directly, because the slot of that level is hidden and offers no way to tap it.
    screen->ToggleUpgrade(WeaponUpgradeID::Upgrade2, true);
    EXPECT_TRUE(log->Contains("has no upgrade Upgrade2"));
    EXPECT_EQ(BlockCurrency::Balance(), 5000);
    EXPECT_FALSE(slots[1]->gameObject()->activeSelf()) << "no slot offers a level without a price";
    EXPECT_FALSE(Flag(WeaponUpgradeID::Upgrade2, WeaponAttachType::Muzzle, "unlocked"));

    // Removed while the shop is open on the other weapon, so the gap is met on moving to this one
    // and not at the first drawing.
    Weapon(1)->_stats = nullptr;
    page->MoveRight();
    EXPECT_TRUE(log->Contains("has no shop data"));
    // The balance of 5000 would cover the usual price of 500, so the missing data alone is what
    // stops the sale.
    Press(screen->buyWeaponButton.Alive());
    EXPECT_EQ(BlockCurrency::Balance(), 5000);
    EXPECT_FALSE(Data::WeaponUnlocked(WeaponID::WandFire));
}

}  // namespace
