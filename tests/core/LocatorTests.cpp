/*
 * Exercises the Locator, a persistent list of services that static functions search by exact
 * class. Lookup skips destroyed entries at once, but they stay listed and counted until an Add
 * drops them, and many of the tests turn on that gap. Add appends whatever it is given, Provide
 * refuses when the class is already listed, and Overwrite replaces an entry or appends. A second
 * Locator removes itself, and without a Locator the calls log or return empty results.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Locator.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using game::Locator;

class Service : public engine::MonoBehaviour {
    VANTREL_TYPE(Service, engine::MonoBehaviour)
};
class DerivedService : public Service {
    VANTREL_TYPE(DerivedService, Service)
};
class OtherService : public engine::MonoBehaviour {
    VANTREL_TYPE(OtherService, engine::MonoBehaviour)
};

class LocatorTest : public testing_support::EngineFixture {
protected:
    LocatorTest() { locator = Make("Locator")->AddComponent<Locator>(); }

    // Add appends without looking for duplicates, so repeated calls with one class build the lists
    // that the tests need.
    template <typename T>
    T* Registered(const std::string& name) {
        T* service = Make(name)->AddComponent<T>();
        Locator::Add(service, false);
        return service;
    }

    Locator* locator = nullptr;
};

TEST_F(LocatorTest, GetReturnsTheFirstLiveServiceOfExactlyTheClassAsked) {
    EXPECT_EQ(Locator::Get<Service>(), nullptr);
    // The derived service is registered first, so a lookup that accepted subclasses would find it
    // before any plain one.
    auto* derived = Registered<DerivedService>("derived");
    EXPECT_EQ(Locator::Get<Service>(), nullptr) << "a derived class must not match";
    auto* first = Registered<Service>("first");
    Registered<Service>("second");
    EXPECT_EQ(Locator::Get<Service>(), first);
    EXPECT_EQ(Locator::Get<DerivedService>(), derived);
    EXPECT_EQ(Locator::Get<OtherService>(), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(LocatorTest, DestroyedEntriesAreSkippedAtOnceAndDroppedByTheNextAdd) {
    auto* a = Registered<Service>("a");
    auto* b = Registered<Service>("b");
    auto* c = Registered<Service>("c");
    auto* other = Registered<OtherService>("other");
    // The two destroyed entries are neighbours on purpose: a removal loop that advances after
    // erasing would step over the second.
    engine::Object::Destroy(a->gameObject());
    engine::Object::Destroy(b->gameObject());
    EXPECT_EQ(Locator::Get<Service>(), c) << "skipped from the moment of Destroy";
    Step();
    EXPECT_EQ(Locator::Count(), 4) << "destroyed entries stay listed until an Add";

    Locator::Add(other, true);
    // Of a, b, c and other, the first two go and other is appended again, so the list is c, other,
    // other: 4 - 2 + 1 = 3.
    EXPECT_EQ(Locator::Count(), 3) << "both adjacent destroyed entries are gone";
    EXPECT_EQ(Locator::IndexOf<Service>(), 0);
    EXPECT_EQ(Locator::Service().back().component.get(), other) << "the same object is listed twice";
    EXPECT_EQ(Locator::Get<OtherService>(), other);
}

TEST_F(LocatorTest, AfterASceneChangeTheNewCopyIsFoundWhileTheOldEntryIsStillListed) {
    Registered<Service>("old scene's copy");
    engine::Scene& next = engine->CreateScene("Next");
    engine->UnloadScene(Scene());
    engine->SetActiveScene(next);
    EXPECT_EQ(Locator::Get<Service>(), nullptr);
    // ContainsTypeOf counts a destroyed entry of the class, while Contains asks for a live one.
    EXPECT_TRUE(Locator::ContainsTypeOf<Service>());
    EXPECT_FALSE(Locator::Contains<Service>());

    Service* fresh = Make("new scene's copy")->AddComponent<Service>();
    Locator::Add(fresh, false);
    EXPECT_EQ(Locator::Get<Service>(), fresh);
}

TEST_F(LocatorTest, ProvideAndOverwriteRespectEntriesOfTheClass) {
    // Both services exist from the start but neither is listed; creating a component doesn't
    // register it.
    auto* first = Make("first")->AddComponent<Service>();
    auto* second = Make("second")->AddComponent<Service>();

    Locator::Provide(first, false);
    Locator::Provide(first, false);
    Locator::Provide(second, false);
    EXPECT_EQ(Locator::Count(), 1) << "one object, one class: nothing more was listed";

    Locator::Overwrite(second);
    EXPECT_EQ(Locator::Count(), 1);
    EXPECT_EQ(Locator::Get<Service>(), second) << "the live entry was replaced";

    // Destroying leaves the entry in the list. Provide, unlike Add, doesn't clear it out, so the
    // class still counts as taken while Get, which skips it, finds nothing.
    engine::Object::Destroy(second->gameObject());
    auto* third = Make("third")->AddComponent<Service>();
    Locator::Provide(third, false);
    Locator::Provide(third, true);
    EXPECT_EQ(Locator::Get<Service>(), nullptr) << "a destroyed entry of the class blocks both";
    EXPECT_EQ(Locator::Count(), 1);

    auto* other = Make("other")->AddComponent<OtherService>();
    // Overwrite with a class that isn't listed adds an entry, so the dead one of the other class
    // stays where it is.
    Locator::Overwrite(other);
    EXPECT_EQ(Locator::Get<OtherService>(), other) << "no entry of the class: appended";
}

// One line names the requester and one line follows for each entry in list order, so two services
// give three. An entry reads as object name and class in brackets; a destroyed one prints null,
// since its name can no longer be asked for.
TEST_F(LocatorTest, PrintAllServicesDumpsEveryEntry) {
    auto* a = Registered<Service>("alpha");
    Registered<OtherService>("beta");
    engine::Object::Destroy(a->gameObject());
    // The entries are counted and indexed from zero below, so anything logged during setup has to
    // go first.
    log->Clear();
    Locator::PrintAllServices(locator);
    ASSERT_EQ(log->Entries().size(), 3u);
    EXPECT_EQ(log->Entries()[0].text,
              "<color=cyan>I.PrintAllServices().requestedBy: Locator (Locator)</color>\n");
    EXPECT_EQ(log->Entries()[0].context, "Locator");
    EXPECT_EQ(log->Entries()[1].text, "<color=blue>I.PrintAllServices().services: null</color>\n");
    EXPECT_EQ(log->Entries()[2].text,
              "<color=blue>I.PrintAllServices().services: beta (OtherService)</color>\n");
    EXPECT_EQ(log->Entries()[2].context, "beta");
}

TEST_F(LocatorTest, GetByTypeNameMatchesTheExactClassName) {
    // Registered ahead of the plain service, so a match on a base class name would return the
    // wrong object.
    Registered<DerivedService>("derived");
    auto* service = Registered<Service>("service");
    EXPECT_EQ(Locator::GetByTypeName("Service"), service);
    EXPECT_EQ(Locator::GetByTypeName("Missing"), nullptr);
}

TEST_F(LocatorTest, ALaterLocatorRemovesItsOwnObjectAndTheFirstKeepsItsServices) {
    auto* service = Registered<Service>("service");
    GameObject* second = Make("Second locator");
    second->AddComponent<Locator>();
    // The whole object goes, not just the component, and it happens during AddComponent, so no
    // Step is needed before the check.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(Locator::I(), locator);
    EXPECT_EQ(Locator::Get<Service>(), service);
    // Living in the persistent scene lets the list outlast scene changes.
    EXPECT_EQ(locator->gameObject()->scene(), &engine->PersistentScene());
}

// Has no Locator, so the calls below run against a missing instance.
class NoLocatorTest : public testing_support::EngineFixture {};

TEST_F(NoLocatorTest, OperationsLogAndGiveNothing) {
    auto* service = Make("service")->AddComponent<Service>();
    Locator::Add(service, false);
    EXPECT_EQ(Locator::Get<Service>(), nullptr);
    EXPECT_EQ(Locator::Count(), 0);
    EXPECT_TRUE(Locator::Service().empty());
    EXPECT_EQ(Locator::IndexOf<Service>(), -1);
    EXPECT_TRUE(log->Contains("Locator.Add: there is no locator yet"));
    EXPECT_TRUE(log->Contains("Locator.Get: there is no locator yet"));

    log->Clear();
    Locator::PrintAllServices(service);
    // Without a Locator a single line is printed and the requester isn't named, unlike the dump of
    // a filled list.
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].text, "<color=cyan>I.PrintAllServices().services: EMPTY</color>\n");
}

}  // namespace
