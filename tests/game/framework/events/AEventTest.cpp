/*
 * Pins the delivery rules of events: call order, duplicates, removal, changes and raises made from
 * inside a handler, scoped connections, and handlers tied to an owner object. Probes write their
 * names into one shared list, and a test compares that list with the expected order after a raise.
 * The typed fixture runs its tests once without and once with an int payload; the owner fixture
 * has an event of its own. Event objects outlive a test, so listeners must be gone at its end,
 * which both teardowns check.
 */
#include "game/framework/events/AEvent.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/events/EventManager.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

namespace {

// Both bases share the delivery rules, so every rule below runs on a no-argument and on a payload event.
class PlainEvent final : public AEvent<> {};
class ValueEvent final : public AEvent<int> {};
class SideEvent final : public AEvent<> {};

constexpr int kPayload = 7;

// The event keeps the address of a probe, so a probe must stay where it is while it is subscribed.
struct Probe {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    std::function<void()> during;  // runs inside the handler, after the call is recorded

    void OnPlain() { Hit(); }
    void OnValue(int value) {
        EXPECT_EQ(value, kPayload);
        Hit();
    }
    // The suffix makes an unexpected call visible: it would show up as "A-other" in the compared
    // list.
    void OnOther() { calls->push_back(name + "-other"); }
    void OnSide() { calls->push_back("side"); }

    void Hit() {
        calls->push_back(name);
        if (during) during();
    }
};

// The probe methods differ in signature. Only the branch that fits E is instantiated; a plain if
// would have to compile both calls for both events.
template <class E>
void Add(Probe& probe) {
    if constexpr (std::is_same_v<E, PlainEvent>) {
        EventManager::Get<E>().AddListener(&probe, &Probe::OnPlain);
    } else {
        EventManager::Get<E>().AddListener(&probe, &Probe::OnValue);
    }
}

template <class E>
void Remove(Probe& probe) {
    if constexpr (std::is_same_v<E, PlainEvent>) {
        EventManager::Get<E>().RemoveListener(&probe, &Probe::OnPlain);
    } else {
        EventManager::Get<E>().RemoveListener(&probe, &Probe::OnValue);
    }
}

template <class E>
void Raise() {
    if constexpr (std::is_same_v<E, PlainEvent>) {
        EventManager::Get<E>().Execute();
    } else {
        EventManager::Get<E>().Execute(kPayload);
    }
}

template <class E>
class EventDelivery : public ::testing::Test {
protected:
    Probe& MakeProbe(std::string name) {
        probes.push_back(Probe{&calls, std::move(name), {}});
        return probes.back();
    }

    // The names called by one raise, in order.
    std::vector<std::string> RaiseAndCollect() {
        // Cleared here and not in the handlers, so the calls of a nested raise add up with those
        // of the outer one.
        calls.clear();
        Raise<E>();
        return calls;
    }

    // The count is checked before the cleanup, which would otherwise hide a leak. In a passing
    // test the loop finds nothing to remove.
    void TearDown() override {
        EXPECT_EQ(EventManager::Get<E>().ListenerCount(), 0) << "the test left listeners behind";
        // The hub outlives the test: clear what a failed test left, so the next one starts empty.
        for (Probe& probe : probes) {
            probe.during = nullptr;
            // One remove takes off one occurrence, hence the repeats; no test adds a probe more
            // than twice.
            for (int i = 0; i < 8; ++i) Remove<E>(probe);
        }
    }

    std::vector<std::string> calls;
    std::deque<Probe> probes;  // stable addresses: handlers point into it
};

using EventKinds = ::testing::Types<PlainEvent, ValueEvent>;
TYPED_TEST_SUITE(EventDelivery, EventKinds);

using Names = std::vector<std::string>;

TYPED_TEST(EventDelivery, WithNobodySubscribedDoesNothing) {
    EXPECT_EQ(this->RaiseAndCollect(), Names{});

    Probe& a = this->MakeProbe("A");
    Add<TypeParam>(a);
    Remove<TypeParam>(a);
    EXPECT_EQ(this->RaiseAndCollect(), Names{});
}

TYPED_TEST(EventDelivery, CallsHandlersInSubscriptionOrder) {
    Probe& a = this->MakeProbe("A");
    Probe& b = this->MakeProbe("B");
    Probe& c = this->MakeProbe("C");
    // B goes in before A, so an order taken from creation or from the names would give A, B, C and
    // fail.
    Add<TypeParam>(b);
    Add<TypeParam>(a);
    Add<TypeParam>(c);

    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"B", "A", "C"}));

    Remove<TypeParam>(a);
    Remove<TypeParam>(b);
    Remove<TypeParam>(c);
}

TYPED_TEST(EventDelivery, AHandlerAddedTwiceIsCalledTwiceAndOneRemoveLeavesOne) {
    Probe& a = this->MakeProbe("A");
    Add<TypeParam>(a);
    Add<TypeParam>(a);
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A", "A"}));

    Remove<TypeParam>(a);
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A"}));

    Remove<TypeParam>(a);
    EXPECT_EQ(this->RaiseAndCollect(), Names{});
}

TYPED_TEST(EventDelivery, RemoveDropsTheLastOccurrence) {
    Probe& a = this->MakeProbe("A");
    Probe& b = this->MakeProbe("B");
    Add<TypeParam>(a);
    Add<TypeParam>(b);
    Add<TypeParam>(a);

    // The list is A, B, A. Dropping the last A leaves A, B; dropping the first would leave B, A.
    Remove<TypeParam>(a);
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A", "B"}));

    Remove<TypeParam>(a);
    Remove<TypeParam>(b);
}

TYPED_TEST(EventDelivery, RemovingAHandlerThatWasNeverAddedChangesNothing) {
    Probe& a = this->MakeProbe("A");
    Probe& b = this->MakeProbe("B");
    Probe& stranger = this->MakeProbe("X");
    Add<TypeParam>(a);
    Add<TypeParam>(b);

    Remove<TypeParam>(stranger);  // same function, other instance
    if constexpr (std::is_same_v<TypeParam, PlainEvent>) {
        EventManager::Get<TypeParam>().RemoveListener(&a, &Probe::OnOther);  // same instance, other function
    }
    EXPECT_EQ(EventManager::Get<TypeParam>().ListenerCount(), 2);
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A", "B"}));

    Remove<TypeParam>(a);
    Remove<TypeParam>(b);
}

TYPED_TEST(EventDelivery, AHandlerRemovingItselfKeepsLaterHandlersAndIsNotCalledAgain) {
    Probe& a = this->MakeProbe("A");
    Probe& b = this->MakeProbe("B");
    Probe& c = this->MakeProbe("C");
    b.during = [&b] { Remove<TypeParam>(b); };
    Add<TypeParam>(a);
    Add<TypeParam>(b);
    Add<TypeParam>(c);

    // B takes itself off during its own call, and C must still follow: the removal may not shift
    // the running delivery past it.
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A", "B", "C"}));
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A", "C"}));

    Remove<TypeParam>(a);
    Remove<TypeParam>(c);
}

TYPED_TEST(EventDelivery, AHandlerRemovedByAnEarlierOneIsStillCalledInThatDelivery) {
    Probe& a = this->MakeProbe("A");
    Probe& b = this->MakeProbe("B");
    a.during = [&b] { Remove<TypeParam>(b); };
    Add<TypeParam>(a);
    Add<TypeParam>(b);

    // A removes B before B's turn, yet B is called, because a delivery works on the handlers as
    // they were when it began. An object removed this way must therefore exist until that delivery
    // ends.
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A", "B"}));
    a.during = nullptr;
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A"}));

    Remove<TypeParam>(a);
}

TYPED_TEST(EventDelivery, AHandlerAddedDuringDeliveryIsFirstCalledOnTheNextRaise) {
    Probe& a = this->MakeProbe("A");
    Probe& late = this->MakeProbe("D");
    a.during = [&a, &late] {
        Add<TypeParam>(late);
        // Without this the second raise would add D once more, and the single remove below would
        // leave one behind.
        a.during = nullptr;
    };
    Add<TypeParam>(a);

    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A"}));
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A", "D"}));

    Remove<TypeParam>(a);
    Remove<TypeParam>(late);
}

TYPED_TEST(EventDelivery, ANestedRaiseDeliversAtOnceOverTheListAsItStandsThen) {
    Probe& a = this->MakeProbe("A");
    Probe& b = this->MakeProbe("B");
    Probe& late = this->MakeProbe("D");
    Probe& side = this->MakeProbe("S");
    // The first call adds D, raises another event, then raises this one again; the nested raise sees D,
    // the outer delivery does not.
    a.during = [&a, &late] {
        a.during = nullptr;
        Add<TypeParam>(late);
        EventManager::Get<SideEvent>().Execute();
        Raise<TypeParam>();
    };
    EventManager::Get<SideEvent>().AddListener(&side, &Probe::OnSide);
    Add<TypeParam>(a);
    Add<TypeParam>(b);

    // The outer delivery calls A, which adds D and raises the side event. The nested raise then
    // runs the current list A, B, D to its end. Only after that does the outer delivery go on with
    // its own list, A and B, which gives the last B.
    EXPECT_EQ(this->RaiseAndCollect(), (Names{"A", "side", "A", "B", "D", "B"}));

    EventManager::Get<SideEvent>().RemoveListener(&side, &Probe::OnSide);
    Remove<TypeParam>(a);
    Remove<TypeParam>(b);
    Remove<TypeParam>(late);
    EXPECT_EQ(EventManager::Get<SideEvent>().ListenerCount(), 0);
}

TYPED_TEST(EventDelivery, AScopedConnectionRemovesItsHandlerWhenItEnds) {
    Probe& a = this->MakeProbe("A");
    Probe& b = this->MakeProbe("B");
    auto& event = EventManager::Get<TypeParam>();
    auto connect = [&event](Probe& probe) {
        if constexpr (std::is_same_v<TypeParam, PlainEvent>) {
            return event.Connect(&probe, &Probe::OnPlain);
        } else {
            return event.Connect(&probe, &Probe::OnValue);
        }
    };
    {
        ScopedConnection first = connect(a);
        EXPECT_TRUE(first);
        EXPECT_EQ(this->RaiseAndCollect(), (Names{"A"}));

        // The move hands the subscription over without ending it: A stays listed once, now held by
        // the new connection.
        ScopedConnection moved = std::move(first);
        EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): a moved-from connection owns nothing
        first.Release();
        EXPECT_EQ(this->RaiseAndCollect(), (Names{"A"}));

        moved = connect(b);  // the old subscription ends when it is replaced
        EXPECT_EQ(this->RaiseAndCollect(), (Names{"B"}));
    }
    // The connection left its scope and took B with it, so this test needs no Remove.
    EXPECT_EQ(this->RaiseAndCollect(), Names{});
}

// The owner table: pairs recorded with a subscriber object.
class OwnedEvent final : public AEvent<> {};

// Probes are returned by value and live in the test body, so they are gone when TearDown runs. It
// can only check the count; a test has to remove its remaining pairs itself.
class EventOwners : public ::testing::Test {
protected:
    Probe MakeProbe(std::string name) { return Probe{&calls, std::move(name), {}}; }

    Names RaiseAndCollect() {
        calls.clear();
        EventManager::Get<OwnedEvent>().Execute();
        return calls;
    }

    void TearDown() override {
        EXPECT_EQ(EventManager::Get<OwnedEvent>().ListenerCount(), 0) << "the test left listeners behind";
    }

    TestEngine engine;
    std::vector<std::string> calls;
};

TEST_F(EventOwners, ExecuteDropsThePairsOfDestroyedAndInactiveOwnersForGood) {
    auto& event = EventManager::Get<OwnedEvent>();
    GameObject& kept = GameObject::Create("kept");
    GameObject& hidden = GameObject::Create("hidden");
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.transform());
    GameObject& doomed = GameObject::Create("doomed");
    Probe k = MakeProbe("kept"), h = MakeProbe("hidden"), c = MakeProbe("child"), d = MakeProbe("doomed");
    event.AddListener(&k, &Probe::OnPlain, &kept);
    event.AddListener(&h, &Probe::OnPlain, &hidden);
    event.AddListener(&c, &Probe::OnPlain, &child);
    event.AddListener(&d, &Probe::OnPlain, &doomed);
    EXPECT_EQ(RaiseAndCollect(), (Names{"kept", "hidden", "child", "doomed"}));

    hidden.SetActive(false);
    parent.SetActive(false);  // the child is still active itself, but not in the hierarchy
    Destroy(doomed);
    engine.Step();
    // Three owners drop out: hidden is inactive, child has an inactive parent, doomed is
    // destroyed. The count of 1 shows that the raise took their pairs off the list and did not
    // merely skip them.
    EXPECT_EQ(RaiseAndCollect(), (Names{"kept"}));
    EXPECT_EQ(event.ListenerCount(), 1);

    // Coming back does not bring the handler back; the owner may register again.
    hidden.SetActive(true);
    EXPECT_EQ(RaiseAndCollect(), (Names{"kept"}));
    event.AddListener(&h, &Probe::OnPlain, &hidden);
    EXPECT_EQ(RaiseAndCollect(), (Names{"kept", "hidden"}));

    event.RemoveListener(&k, &Probe::OnPlain, &kept);
    event.RemoveListener(&h, &Probe::OnPlain, &hidden);
}

TEST_F(EventOwners, AnOwnerHoldsOnePairAndRemoveNeedsTheOwnersPair) {
    auto& event = EventManager::Get<OwnedEvent>();
    GameObject& owner = GameObject::Create("owner");
    GameObject& other = GameObject::Create("other");
    Probe a = MakeProbe("A"), b = MakeProbe("B"), loose = MakeProbe("free");

    event.AddListener(&a, &Probe::OnPlain, &owner);
    event.AddListener(&b, &Probe::OnPlain, &owner);  // refused: the owner has its pair already
    event.AddListener(&loose, &Probe::OnPlain);
    // The second pair of an owner is ignored and does not replace the first. The probe without an
    // owner is not bound by this limit.
    EXPECT_EQ(RaiseAndCollect(), (Names{"A", "free"}));

    event.RemoveListener(&loose, &Probe::OnPlain, &other);  // no pair for other: nothing happens
    event.RemoveListener(&a, &Probe::OnPlain, &other);
    EXPECT_EQ(RaiseAndCollect(), (Names{"A", "free"}));

    event.RemoveListener(&a, &Probe::OnPlain, &owner);
    EXPECT_EQ(RaiseAndCollect(), (Names{"free"}));
    event.AddListener(&b, &Probe::OnPlain, &owner);  // the pair is gone, so the owner may register again
    // B comes last because it is a new registration; it does not take over the old place of A.
    EXPECT_EQ(RaiseAndCollect(), (Names{"free", "B"}));

    event.RemoveListener(&b, &Probe::OnPlain, &owner);
    event.RemoveListener(&loose, &Probe::OnPlain);
}

}  // namespace
