/*
 * Exercises the Finder, a scene component whose static functions search its item list by class.
 * The tests either fill that list directly, as a scene would, or go through Add, Remove and Clear.
 * Lookup compares the exact class and doesn't check whether an entry was destroyed; Add is the
 * step that cleans such entries out. Creating a component makes it the current instance, and
 * without one the functions log and return nothing.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/Finder.h"
#include "support/EngineFixture.h"

namespace {

using game::Finder;

class Page : public engine::MonoBehaviour {
    VANTREL_TYPE(Page, engine::MonoBehaviour)
};
class SpecialPage : public Page {
    VANTREL_TYPE(SpecialPage, Page)
};
class Popup : public engine::MonoBehaviour {
    VANTREL_TYPE(Popup, engine::MonoBehaviour)
};

class FinderTest : public testing_support::EngineFixture {
protected:
    // The static functions work on the current instance, so creating this component is what puts
    // the test's list behind them.
    FinderTest() { finder = Make("Finder")->AddComponent<Finder>(); }
    Finder* finder;
};

TEST_F(FinderTest, GetMatchesTheExactClassAndSkipsEmptySlots) {
    auto* special = Make("special")->AddComponent<SpecialPage>();
    auto* page = Make("page")->AddComponent<Page>();
    // The derived page stands before the plain one, so a lookup that accepted subclasses would
    // return special for Page. The leading null must be passed over without being dereferenced.
    finder->item = {nullptr, special, page};
    EXPECT_EQ(Finder::Get<Page>(), page);
    EXPECT_EQ(Finder::Get<SpecialPage>(), special);
    EXPECT_EQ(Finder::Get<Popup>(), nullptr);

    // Destroyed entries are still handed out while their memory is kept.
    engine::Object::Destroy(page->gameObject());
    Step();
    EXPECT_EQ(Finder::Get<Page>(), page);
}

TEST_F(FinderTest, AddDropsDestroyedEntriesAndKeepsOnePerClass) {
    auto* dead = Make("dead")->AddComponent<Popup>();
    auto* page = Make("page")->AddComponent<Page>();
    finder->item = {dead, page};
    engine::Object::Destroy(dead->gameObject());

    auto* another = Make("another")->AddComponent<Page>();
    Finder::Add(another);
    // Add first drops dead, even though no frame has ended since Destroy, and then finds page
    // already listed for the class, so another isn't appended: 2 - 1 + 0 = 1.
    ASSERT_EQ(finder->item.size(), 1u) << "the destroyed entry went, the second page was refused";
    EXPECT_EQ(finder->item[0].get(), page);

    auto* popup = Make("popup")->AddComponent<Popup>();
    Finder::Add(popup);
    EXPECT_TRUE(Finder::Contains<Popup>(nullptr)) << "the argument itself is not compared";
    // Removing page leaves popup listed, so Clear still has an entry to empty.
    Finder::Remove(page);
    EXPECT_EQ(Finder::Get<Page>(), nullptr);
    Finder::Clear();
    EXPECT_TRUE(Finder::Item().empty());
}

TEST_F(FinderTest, ANewerFinderReplacesTheOlderComponentButNotItsObject) {
    engine::GameObject* first = finder->gameObject();
    auto* newer = Make("Newer")->AddComponent<Finder>();
    EXPECT_EQ(Finder::Instance(), newer);
    // Only the old component goes; its object may carry others that must live on. The newcomer
    // wins here, whereas with the Locator the first one stays.
    EXPECT_TRUE(finder->IsDestroyed());
    EXPECT_FALSE(first->IsDestroyed());
}

class NoFinderTest : public testing_support::EngineFixture {};

TEST_F(NoFinderTest, OperationsLogAndGiveNothing) {
    EXPECT_FALSE(Finder::Exists());
    EXPECT_EQ(Finder::Get<Page>(), nullptr);
    EXPECT_TRUE(Finder::Item().empty());
    EXPECT_TRUE(log->Contains("Finder.Get: there is no finder in this scene"));
}

}  // namespace
