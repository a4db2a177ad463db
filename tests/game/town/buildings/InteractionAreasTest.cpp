/*
 * Checks the zones that report who stands in them, the gauge that fills while a player stays, and
 * the timer that paces stack transfers. Walkers are teleported between two fixed points, then the
 * engine is stepped so that callbacks run before the checks. A zone reports entries and exits; the
 * filler listens to a zone, scales its gauge over time and calls back at the end. The helpers
 * create engine objects, so a TestEngine has to exist before they are called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/buildings/PlayerInteractionAreaFillerController.h"
#include "game/town/buildings/StackOwner.h"
#include "game/town/buildings/WorkerInteractionArea.h"
#include "game/town/workers/WorkerCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

const Vector3 kInside(0.5f, 0.5f, 0.0f);
const Vector3 kOutside(20.0f, 0.5f, 0.0f);

// A kinematic walker parked far from the zone; tests teleport it in and out.
template <class Marker>
GameObject& SpawnWalker(const char* name) {
    GameObject& walker = GameObject::Create(name);
    // Moved away before the collider is added, so the walker does not start out overlapping the
    // zone at the origin.
    walker.transform().SetPosition(kOutside);
    walker.AddComponent<BoxCollider>().SetSize(Vector3(0.5f));
    walker.AddComponent<Rigidbody>().SetIsKinematic(true);
    // With void as Marker this is dropped at compile time, leaving a body without a character
    // component for the zones to ignore.
    if constexpr (!std::is_void_v<Marker>) walker.AddComponent<Marker>();
    return walker;
}

template <class Area>
Area& SpawnArea(Transform* holder) {
    GameObject& object = GameObject::Create("Area");
    BoxCollider& zone = object.AddComponent<BoxCollider>();
    zone.SetSize(Vector3(4.0f, 2.0f, 4.0f));
    zone.SetIsTrigger(true);
    Area& area = object.AddComponent<Area>();
    area.scaleUpWhenEntered = true;
    area.scaleUpAmount = 1.3f;
    if (holder) area.interactionAreaUIHolder = *holder;
    return area;
}

// Jumps the walker and gives the engine three frames to notice the overlap and run the callbacks.
// Those frames count as time, so a gauge has already begun to fill when an entering Walk returns.
void Walk(TestEngine& engine, GameObject& walker, Vector3 to) {
    walker.transform().SetPosition(to);
    engine.Step(3);
}

// Keeps borrowed pointers in order of arrival. Listen binds this object's address, so the recorder
// has to stay where it is afterwards.
struct PlayerEvents {
    std::vector<PlayerCharacter*> entered;
    std::vector<PlayerCharacter*> exited;
    void OnEntered(PlayerCharacter& player) { entered.push_back(&player); }
    void OnExited(PlayerCharacter& player) { exited.push_back(&player); }
    void Listen(PlayerInteractionArea& area) {
        area.PlayerEnteredArea.Add(Delegate<void(PlayerCharacter&)>(this, &PlayerEvents::OnEntered));
        area.PlayerExitedArea.Add(Delegate<void(PlayerCharacter&)>(this, &PlayerEvents::OnExited));
    }
};

}  // namespace

// The crate enters first and leaves while the player is inside, so neither its entry nor its exit
// may disturb the player the zone holds.
TEST(PlayerInteractionArea, HoldsThePlayerFromEntryToExitAndIgnoresOthers) {
    TestEngine engine;
    Transform& holder = GameObject::Create("Ring").transform();
    PlayerInteractionArea& area = SpawnArea<PlayerInteractionArea>(&holder);
    PlayerEvents events;
    events.Listen(area);
    GameObject& stranger = SpawnWalker<void>("Crate");
    GameObject& player = SpawnWalker<PlayerCharacter>("Player");
    engine.Step();

    Walk(engine, stranger, kInside);
    EXPECT_EQ(area.PlayerCharacter(), nullptr);
    EXPECT_TRUE(events.entered.empty());
    EXPECT_EQ(holder.localScale(), Vector3(1.0f));

    Walk(engine, player, kInside);
    EXPECT_EQ(area.PlayerCharacter(), player.GetComponent<PlayerCharacter>());
    ASSERT_EQ(events.entered.size(), 1u);
    EXPECT_EQ(events.entered[0], player.GetComponent<PlayerCharacter>());
    EXPECT_EQ(holder.localScale(), Vector3(1.3f));

    Walk(engine, stranger, kOutside);
    EXPECT_EQ(area.PlayerCharacter(), player.GetComponent<PlayerCharacter>());

    Walk(engine, player, kOutside);
    EXPECT_EQ(area.PlayerCharacter(), nullptr);
    EXPECT_EQ(events.exited.size(), 1u);
    EXPECT_EQ(holder.localScale(), Vector3(1.0f));
}

// The ring is optional even with scaling switched on. Deactivating the zone at the end also covers
// the path that hides a holder, and the log must stay free of warnings and errors.
TEST(PlayerInteractionArea, WithoutHolderStillReports) {
    TestEngine engine;
    PlayerInteractionArea& area = SpawnArea<PlayerInteractionArea>(nullptr);
    PlayerEvents events;
    events.Listen(area);
    GameObject& player = SpawnWalker<PlayerCharacter>("Player");
    engine.Step();
    Walk(engine, player, kInside);
    Walk(engine, player, kOutside);
    EXPECT_EQ(events.entered.size(), 1u);
    EXPECT_EQ(events.exited.size(), 1u);
    area.gameObject().SetActive(false);
    EXPECT_EQ(engine.log().CountLevel(LogLevel::Warning) + engine.log().CountLevel(LogLevel::Error), 0);
}

// Deactivating the object is not an exit: the player stays held and no exit event fires, so
// listeners that clean up on exit get no cue. The ring is reset all the same.
TEST(PlayerInteractionArea, DeactivatedWhilePlayerInsideKeepsThePlayerAndHidesTheHolder) {
    TestEngine engine;
    Transform& holder = GameObject::Create("Ring").transform();
    PlayerInteractionArea& area = SpawnArea<PlayerInteractionArea>(&holder);
    PlayerEvents events;
    events.Listen(area);
    GameObject& player = SpawnWalker<PlayerCharacter>("Player");
    engine.Step();
    Walk(engine, player, kInside);
    ASSERT_EQ(holder.localScale(), Vector3(1.3f));

    area.gameObject().SetActive(false);
    engine.Step(3);
    EXPECT_EQ(area.PlayerCharacter(), player.GetComponent<PlayerCharacter>());
    EXPECT_TRUE(events.exited.empty());
    EXPECT_FALSE(holder.gameObject().activeSelf());
    EXPECT_EQ(holder.localScale(), Vector3(1.0f));
}

// Unlike deactivating the object, this resets the ring's scale but leaves it visible. No frame
// runs before the checks, so the reset has to happen inside SetEnabled.
TEST(PlayerInteractionArea, DisablingOnlyTheComponentLeavesTheHolderShown) {
    TestEngine engine;
    Transform& holder = GameObject::Create("Ring").transform();
    PlayerInteractionArea& area = SpawnArea<PlayerInteractionArea>(&holder);
    GameObject& player = SpawnWalker<PlayerCharacter>("Player");
    engine.Step();
    Walk(engine, player, kInside);
    area.SetEnabled(false);
    EXPECT_TRUE(holder.gameObject().activeSelf());
    EXPECT_EQ(holder.localScale(), Vector3(1.0f));
    EXPECT_EQ(area.PlayerCharacter(), player.GetComponent<PlayerCharacter>());
}

TEST(PlayerInteractionArea, SetColliderTriggerActiveSwitchesTheZonesCollider) {
    TestEngine engine;
    PlayerInteractionArea& area = SpawnArea<PlayerInteractionArea>(nullptr);
    BoxCollider* zone = area.gameObject().GetComponent<BoxCollider>();
    area.SetColliderTriggerActive(false);
    EXPECT_FALSE(zone->isTrigger());
    area.SetColliderTriggerActive(true);
    EXPECT_TRUE(zone->isTrigger());
}

// The ring does not follow the number of workers inside: the first one's exit shrinks it to 1
// while the second is still listed. The player enters too, yet the entry count ends at 2, since he
// raises no worker event.
TEST(WorkerInteractionArea, ListsWorkersInEntryOrderAndAnyExitResetsTheHolder) {
    TestEngine engine;
    Transform& holder = GameObject::Create("Ring").transform();
    WorkerInteractionArea& area = SpawnArea<WorkerInteractionArea>(&holder);
    int entered = 0;
    int exited = 0;
    struct Counter {
        int* count;
        void On(WorkerCharacter&) { ++*count; }
    } onEnter{&entered}, onExit{&exited};
    area.WorkerEnteredArea.Add(Delegate<void(WorkerCharacter&)>(&onEnter, &Counter::On));
    area.WorkerExitedArea.Add(Delegate<void(WorkerCharacter&)>(&onExit, &Counter::On));
    GameObject& first = SpawnWalker<WorkerCharacter>("Worker A");
    GameObject& second = SpawnWalker<WorkerCharacter>("Worker B");
    GameObject& player = SpawnWalker<PlayerCharacter>("Player");
    engine.Step();

    Walk(engine, player, kInside);
    EXPECT_TRUE(area.WorkerCharacters().empty());
    Walk(engine, first, kInside);
    Walk(engine, second, kInside);
    EXPECT_EQ(area.WorkerCharacters(),
              (std::vector<WorkerCharacter*>{first.GetComponent<WorkerCharacter>(),
                                             second.GetComponent<WorkerCharacter>()}));
    EXPECT_EQ(holder.localScale(), Vector3(1.3f));

    Walk(engine, first, kOutside);
    EXPECT_EQ(area.WorkerCharacters(), std::vector<WorkerCharacter*>{second.GetComponent<WorkerCharacter>()});
    EXPECT_EQ(holder.localScale(), Vector3(1.0f));
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(exited, 1);
}

// A destroyed worker never walks out, so it must drop from the list without an exit of its own,
// and the remaining worker must still leave normally.
TEST(WorkerInteractionArea, WorkerDestroyedInsideIsSkipped) {
    TestEngine engine;
    WorkerInteractionArea& area = SpawnArea<WorkerInteractionArea>(nullptr);
    GameObject& first = SpawnWalker<WorkerCharacter>("Worker A");
    GameObject& second = SpawnWalker<WorkerCharacter>("Worker B");
    engine.Step();
    Walk(engine, first, kInside);
    Walk(engine, second, kInside);
    Destroy(&first);
    engine.Step(3);
    EXPECT_EQ(area.WorkerCharacters(), std::vector<WorkerCharacter*>{second.GetComponent<WorkerCharacter>()});
    Walk(engine, second, kOutside);
    EXPECT_TRUE(area.WorkerCharacters().empty());
}

namespace {

// Area and gauge are bound by member initializers, which run before the constructor body that
// wires the filler to them. The engine is not a member, so the tests create it first.
struct PadScene {
    PlayerInteractionArea& area = SpawnArea<PlayerInteractionArea>(nullptr);
    Transform& gauge = GameObject::Create("Gauge").transform();
    PlayerInteractionAreaFillerController* filler = nullptr;
    GameObject& player = SpawnWalker<PlayerCharacter>("Player");
    int completed = 0;

    PadScene() {
        // Created inactive so the builder-style fields are set before Awake and OnEnable.
        GameObject& pad = GameObject::Create("Pad");
        pad.SetActive(false);
        filler = &pad.AddComponent<PlayerInteractionAreaFillerController>();
        filler->upgradeArea = area;
        filler->fillerHolder = gauge;
        filler->fillDuration = 1.0f;
        filler->FillCompleted = [this] { ++completed; };
        // Scale 1 is a full gauge. Starting there shows that the filler itself empties it on
        // activation, which the first test checks before a frame has run.
        gauge.SetLocalScale(Vector3(1.0f));
        pad.SetActive(true);
    }
};

}  // namespace

// The fill shows in the y scale, from 0 to 1 over fillDuration. After entry, 0.5 s of a 1 s fill
// gives about 0.5, the tolerance taking up Walk's frames; 0.6 s more passes the end. Staying
// another 2 s must not complete it again.
TEST(PlayerInteractionAreaFillerController, StartsEmptyAndFillsOnceWhileThePlayerStays) {
    TestEngine engine;
    PadScene pad;
    EXPECT_EQ(pad.gauge.localScale(), Vector3(1.0f, 0.0f, 1.0f));
    engine.Step();
    Walk(engine, pad.player, kInside);
    EXPECT_GT(pad.gauge.localScale().y, 0.0f);
    EXPECT_LT(pad.gauge.localScale().y, 0.2f);
    engine.StepSeconds(0.5);
    EXPECT_NEAR(pad.gauge.localScale().y, 0.5f, 0.1f);
    EXPECT_EQ(pad.completed, 0);
    engine.StepSeconds(0.6);
    EXPECT_EQ(pad.completed, 1);
    EXPECT_EQ(pad.gauge.localScale(), Vector3(1.0f));
    engine.StepSeconds(2.0);
    EXPECT_EQ(pad.completed, 1);

    // A new entry restarts from empty and can complete again.
    Walk(engine, pad.player, kOutside);
    EXPECT_EQ(pad.gauge.localScale(), Vector3(1.0f, 0.0f, 1.0f));
    Walk(engine, pad.player, kInside);
    EXPECT_LT(pad.gauge.localScale().y, 0.2f);
    engine.StepSeconds(1.1);
    EXPECT_EQ(pad.completed, 2);
}

// Partial fills neither add up nor run on unattended: each exit empties the gauge, and the final 2
// s would be enough for a forgotten fill to reach its end.
TEST(PlayerInteractionAreaFillerController, LeavingBeforeTheEndNeverCompletes) {
    TestEngine engine;
    PadScene pad;
    engine.Step();
    for (int round = 0; round < 3; ++round) {
        Walk(engine, pad.player, kInside);
        engine.StepSeconds(0.2);
        EXPECT_GT(pad.gauge.localScale().y, 0.0f) << round;
        Walk(engine, pad.player, kOutside);
        EXPECT_EQ(pad.gauge.localScale(), Vector3(1.0f, 0.0f, 1.0f)) << round;
    }
    engine.StepSeconds(2.0);
    EXPECT_EQ(pad.completed, 0);
}

TEST(PlayerInteractionAreaFillerController, DisabledMidFillDropsTheFill) {
    TestEngine engine;
    PadScene pad;
    engine.Step();
    Walk(engine, pad.player, kInside);
    engine.StepSeconds(0.5);
    pad.filler->SetEnabled(false);
    // Read before another frame runs, so disabling has to empty the gauge at once.
    EXPECT_EQ(pad.gauge.localScale(), Vector3(1.0f, 0.0f, 1.0f));
    engine.StepSeconds(1.0);
    EXPECT_EQ(pad.completed, 0);

    // Enabled again it hears the next entry.
    pad.filler->SetEnabled(true);
    // The player is still inside, so he has to leave first to produce a new entry. The fill then
    // starts from 0 and needs its full 1 s again.
    Walk(engine, pad.player, kOutside);
    Walk(engine, pad.player, kInside);
    engine.StepSeconds(1.1);
    EXPECT_EQ(pad.completed, 1);
}

// Tick gathers frame time and restarts from zero after firing. With 0.04 frames and a 0.1 period
// the sums are 0.04, 0.08, 0.12, so the third and sixth calls fire; carrying the spare 0.02 over
// would bring the second firing forward to the fifth call.
TEST(StackOwner, TickFiresOncePerPeriodAndDropsTheRemainder) {
    struct Case {
        float frame;
        float period;
        std::vector<bool> expected;
    };
    const float sixtieth = 1.0f / 60.0f;
    // At 60 frames a second 0.1 s is six frames, hence true at the sixth and twelfth calls. A zero
    // period is met on every call.
    const std::vector<Case> cases = {
        {sixtieth, 0.1f, {false, false, false, false, false, true, false, false, false, false, false, true}},
        {0.25f, 0.1f, {true, true, true, true}},                  // a long frame gives one transfer, not two
        {0.04f, 0.1f, {false, false, true, false, false, true}},  // 0.12 reached: the extra 0.02 is lost
        {sixtieth, 0.0f, {true, true, true}},
    };
    TestEngine engine;
    CollectableStack& stack = engine.Spawn<CollectableStack>("Stack");
    for (const Case& c : cases) {
        // Created per case so that time left from the previous one cannot shift the first firing.
        StackOwner owner(stack.gameObject(), stack, std::nullopt);
        std::vector<bool> fired;
        for (std::size_t i = 0; i < c.expected.size(); ++i) fired.push_back(owner.Tick(c.frame, c.period));
        EXPECT_EQ(fired, c.expected) << "frame " << c.frame << " period " << c.period;
        EXPECT_FALSE(owner.stackItemsOfAcceptableTypes.has_value());
    }
}
