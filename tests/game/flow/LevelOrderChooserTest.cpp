/*
 * Plays the level chooser against a store held in memory and checks the level it picks after each
 * step and the progress it leaves behind. The chooser keeps the settings and the current level,
 * while the store keeps what survives a restart, so a restart is a new chooser over the same
 * store. One large table covers starting, finishing and restarting with changed orders, excluded
 * levels and both ways of going on after the last level. Smaller tests then cover the random draw,
 * the open callback, the lookup helpers and the text form.
 */
#include "game/flow/LevelOrderChooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemoryLevelOrderStore.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"

namespace {

// The saved fields a case starts from; the defaults are those of a first run.
struct Saved {
    bool isFirstPlay = true;
    int lastLevelID = 0;
    int previousLevelID = 0;
    // Stays at -1 for as long as levels come from the order or the queue; the first level chosen
    // after the order is played through replaces it.
    int lastRandomLevelID = -1;
    // Counts from 1 and grows by one with each finished level, so the steps "SNNN" on a fresh save
    // end at 4.
    int levelCounter = 1;
    std::vector<int> queue{};
    std::vector<int> levelOrder{};
    std::vector<int> completed{};
};

// The fields up to steps set a case up, the ones from played to queue are expected results, and
// the last two are settings again. Designated initializers must follow the order of declaration,
// so moving a field here means reordering the cases that name it.
struct Case {
    const char* name = "";
    std::vector<int> order{};
    std::vector<int> excluded{};
    bool returnToStart = false;
    Saved saved{};
    // 'S' starts a run, 'N' finishes the level and changes to the next, 'R' restarts the game (a new
    // chooser over the same store), each followed by the level then current.
    const char* steps = "";
    // Holds one level for each letter in steps.
    std::vector<int> played{};
    int lastRandomLevelID = 0;
    int levelCounter = 0;
    // A case that does not name the queue expects it to be empty at the end.
    std::vector<int> queue{};
    bool startWithStartLevel = false;
    int startLevelID = 0;
};

// Copies the progress alone. The settings come from ChooserOf, so a case can pair an old saved
// order with a new current one.
MemoryLevelOrderStore StoreOf(const Saved& saved) {
    MemoryLevelOrderStore store;
    store.isFirstPlay = saved.isFirstPlay;
    store.lastLevelID = saved.lastLevelID;
    store.previousLevelID = saved.previousLevelID;
    store.lastRandomLevelID = saved.lastRandomLevelID;
    store.levelCounter = saved.levelCounter;
    store.newOrOrderChangedLevels = saved.queue;
    store.levelOrder = OrderOf(saved.levelOrder);
    store.completedLevels = saved.completed;
    return store;
}

// The chooser returned here has no memory of a current level, so after a restart it can only find
// the level through the store.
LevelOrderChooser ChooserOf(const Case& c) {
    LevelOrderChooser chooser;
    chooser.levelOrder = OrderOf(c.order);
    chooser.SetExcludedLevelIDs(c.excluded);
    chooser.SetReturnToStartWhenGameFinished(c.returnToStart);
    chooser.SetStartWithStartLevel(c.startWithStartLevel, c.startLevelID);
    return chooser;
}

// A run of the game that is in the middle of level 20 of 10, 20, 30 (10 finished).
Saved OnTwenty() {
    // The last random level is left at -1 and the queue empty. A counter of 2 matches the one
    // finished level.
    return {.isFirstPlay = false,
            .lastLevelID = 20,
            .previousLevelID = 10,
            .levelCounter = 2,
            .levelOrder = {10, 20, 30},
            .completed = {10}};
}

TEST(LevelOrder, ChoosesTheLevelsOfEachSituation) {
    Saved midQueue = OnTwenty();
    midQueue.queue = {30};  // left over from an earlier run
    // Three finished levels put the counter at 4, yet 20 is still the saved level. The case that
    // uses this drops 20 from the order.
    Saved removedLevelAllDone = OnTwenty();
    removedLevelAllDone.levelCounter = 4;
    removedLevelAllDone.completed = {10, 20, 30};
    // The counter of 5 stands for three levels in order and one more after them, so the current
    // level 10 is also the last random one.
    const Saved playedThrough{.isFirstPlay = false,
                              .lastLevelID = 10,
                              .previousLevelID = 30,
                              .lastRandomLevelID = 10,
                              .levelCounter = 5,
                              .levelOrder = {10, 20, 30},
                              .completed = {10, 20, 30}};
    Saved playedThroughOnTwenty = playedThrough;
    playedThroughOnTwenty.lastLevelID = playedThroughOnTwenty.lastRandomLevelID = 20;

    // Cases that reach the random phase leave one possible choice, so they need no seed. On a
    // fresh save of 10, 20, 30 the finished level is 30 and the previous one 20, which leaves 10.
    // An inserted level shows the queue: with 10, 15, 20, 30 and 20 being played, 15 is queued,
    // comes up when 20 is finished, and 30 follows. Exclusion does not apply to the first pass
    // through the order: with 10 excluded and return to start, the run is 10, 20, 30 and then 20,
    // 30, 20.
    const Case cases[] = {
        {.name = "fresh save: the order, then a level that is neither the previous nor the finished one",
         .order = {10, 20, 30},
         .steps = "SNNN",
         .played = {10, 20, 30, 10},
         .lastRandomLevelID = 10,
         .levelCounter = 4},
        {.name = "return to start plays the order again and again",
         .order = {10, 20, 30},
         .returnToStart = true,
         .steps = "SNNNNNN",
         .played = {10, 20, 30, 10, 20, 30, 10},
         .lastRandomLevelID = 10,
         .levelCounter = 7},
        {.name = "return to start leaves excluded levels out once the order is played through",
         .order = {10, 20, 30},
         .excluded = {10},
         .returnToStart = true,
         .steps = "SNNNNN",
         .played = {10, 20, 30, 20, 30, 20},
         .lastRandomLevelID = 20,
         .levelCounter = 6},
        {.name = "restart with an unchanged order resumes the level and empties the queue",
         .order = {10, 20, 30},
         .saved = midQueue,
         .steps = "SRN",
         .played = {20, 20, 30},
         .lastRandomLevelID = -1,
         .levelCounter = 3},
        {.name = "a level inserted before the current one is queued and played after it",
         .order = {10, 15, 20, 30},
         .saved = OnTwenty(),
         .steps = "SNN",
         .played = {20, 15, 30},
         .lastRandomLevelID = -1,
         .levelCounter = 4},
        {.name = "a level added after the current one, which kept its place: unfinished levels are queued",
         .order = {10, 20, 30, 40},
         .saved = OnTwenty(),
         .steps = "SNN",
         .played = {20, 30, 40},
         .lastRandomLevelID = -1,
         .levelCounter = 4,
         .queue = {40}},  // leaves the queue when it is finished
        {.name = "the current level was removed: the first unfinished level is played, also after a restart",
         .order = {10, 30},
         .saved = OnTwenty(),
         .steps = "SR",
         .played = {30, 30},
         .lastRandomLevelID = -1,
         .levelCounter = 2},
        {.name = "the current level was removed and all are finished: the random phase begins",
         .order = {10, 30},
         .excluded = {10},
         .saved = removedLevelAllDone,
         .steps = "SR",
         .played = {30, 30},
         .lastRandomLevelID = 30,
         .levelCounter = 4},
        {.name = "excluded levels are never queued",
         .order = {10, 15, 20, 30},
         .excluded = {15},
         .saved = OnTwenty(),
         .steps = "SN",
         .played = {20, 30},
         .lastRandomLevelID = -1,
         .levelCounter = 3},
        {.name = "return to start, order changed in the in-order phase: the level counter picks the entry",
         .order = {10, 30},
         .returnToStart = true,
         .saved = OnTwenty(),
         .steps = "SR",
         .played = {30, 30},
         .lastRandomLevelID = -1,
         .levelCounter = 2},
        {.name =
             "random phase, a new level in front: the unfinished new level is played, also after a restart",
         .order = {40, 10, 20, 30},
         .saved = playedThrough,
         .steps = "SR",
         .played = {40, 40},
         .lastRandomLevelID = 40,
         .levelCounter = 5},
        {.name = "random phase, reordered and all finished: the last random level stays",
         .order = {20, 10, 30},
         .saved = playedThrough,
         .steps = "SR",
         .played = {10, 10},
         .lastRandomLevelID = 10,
         .levelCounter = 5},
        {.name = "random phase with return to start: counted round the saved order's length",
         .order = {10, 30, 20, 40},  // 20 moved: counter 5 in 3 saved entries gives the second place
         .returnToStart = true,
         .saved = playedThroughOnTwenty,
         .steps = "SRN",
         .played = {30, 30, 20},
         .lastRandomLevelID = 20,
         .levelCounter = 6},
        {.name = "the start level wins over everything",
         .order = {10, 20, 30},
         .saved = playedThrough,
         .steps = "S",
         .played = {99},
         .lastRandomLevelID = 10,
         .levelCounter = 5,
         .startWithStartLevel = true,
         .startLevelID = 99},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store lives for the whole case, while the chooser is replaced at each restart.
        MemoryLevelOrderStore store = StoreOf(c.saved);
        LevelOrderChooser chooser = ChooserOf(c);
        // The loop below indexes played by step, so a length mismatch has to stop the test before
        // it reads past the end.
        ASSERT_EQ(std::string(c.steps).size(), c.played.size());
        // The zero that ends the string ends the loop.
        for (std::size_t i = 0; c.steps[i]; ++i) {
            switch (c.steps[i]) {
                case 'S':
                    chooser.CheckLevelChangesAndChangeLevel(store);
                    break;
                case 'R':
                    // The current level is lost here on purpose; the check that follows has to
                    // recover it from the store.
                    chooser = ChooserOf(c);
                    chooser.CheckLevelChangesAndChangeLevel(store);
                    break;
                case 'N':
                    chooser.ChangeToNextLevel(store);
                    break;
            }
            EXPECT_EQ(chooser.CurrentLevelID(), c.played[i]) << "step " << i << " (" << c.steps[i] << ")";
            // Whatever chose the level, a restart must find it again.
            EXPECT_EQ(store.lastLevelID, chooser.CurrentLevelID()) << "step " << i;
        }
        EXPECT_EQ(store.lastRandomLevelID, c.lastRandomLevelID);
        EXPECT_EQ(store.levelCounter, c.levelCounter);
        EXPECT_EQ(store.newOrOrderChangedLevels, c.queue);
        // The order in use must have replaced the saved one, or the next start would take the same
        // change for a new one.
        EXPECT_TRUE(LevelOrderChooser::AreLevelOrdersEqual(store.levelOrder, chooser.levelOrder));
    }
}

TEST(LevelOrder, TheRandomPhasePicksAmongTheOtherLevels) {
    // A fixed seed makes the draws repeat from run to run.
    Random::InitState(3);
    MemoryLevelOrderStore store;
    LevelOrderChooser chooser;
    chooser.levelOrder = OrderOf({10, 20, 30, 40});
    chooser.CheckLevelChangesAndChangeLevel(store);
    // Three finished levels lead from 10 to 40, the end of the order, so the first draw happens in
    // the loop below.
    for (int i = 0; i < 3; ++i) chooser.ChangeToNextLevel(store);
    ASSERT_EQ(chooser.CurrentLevelID(), 40);
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        const int finished = chooser.CurrentLevelID();
        chooser.ChangeToNextLevel(store);
        // With four levels, leaving out the finished one and the one before it gives two
        // candidates for each draw.
        EXPECT_NE(chooser.CurrentLevelID(), finished);
        EXPECT_EQ(store.previousLevelID, finished);
        EXPECT_EQ(store.lastRandomLevelID, chooser.CurrentLevelID());
        seen.push_back(chooser.CurrentLevelID());
    }
    // Forty draws must reach every level at least once, which shows that no level is left out for
    // good.
    for (int id : {10, 20, 30, 40}) EXPECT_NE(std::count(seen.begin(), seen.end(), id), 0) << id;
}

TEST(LevelOrder, OpensOnlyWhenAskedAndAfterRecordingTheChoice) {
    MemoryLevelOrderStore store;
    LevelOrderChooser chooser;
    chooser.levelOrder = OrderOf({10, 20});
    std::vector<int> opened;
    // Reads the store at the moment of opening, so a level recorded too late would show up as the
    // old id.
    const auto open = [&] { opened.push_back(store.lastLevelID); };

    chooser.CheckLevelChangesAndChangeLevel(store);
    chooser.ChangeToNextLevel(store);
    EXPECT_TRUE(opened.empty());
    chooser.ChangeToNextLevel(store, open);
    // Starting again resumes the level the line before has chosen, so both recorded ids equal the
    // current level.
    chooser.CheckLevelChangesAndChangeLevel(store, open);
    EXPECT_EQ(opened, (std::vector<int>{chooser.CurrentLevelID(), chooser.CurrentLevelID()}));
}

TEST(LevelOrder, AnEmptyOrderChoosesNothing) {
    LogCapture log;
    MemoryLevelOrderStore store;
    LevelOrderChooser chooser;
    // Both calls log once and return without touching the store: it still counts as a first play
    // with the counter at 1.
    chooser.CheckLevelChangesAndChangeLevel(store);
    chooser.ChangeToNextLevel(store);
    EXPECT_EQ(log.CountContaining("needs a level order with at least one level"), 2);
    EXPECT_TRUE(store.isFirstPlay);
    EXPECT_EQ(store.levelCounter, 1);
}

TEST(LevelOrderSupport, CountsRoundTheOrderAndStepsOverExcludedLevels) {
    struct Case {
        int levelCounter;
        std::vector<int> excluded;
        // Goes round the order: counter 4 in three levels is the first again, 10, and 7 likewise.
        // Counters of 0 and -2 both give the last level, 30.
        int byMode;
        // Stops at the ends instead: 4 and 7 give the last level, 30, while 0 and -2 give the
        // first, 10.
        int byCounter;
    };
    // An excluded level hands over to the next one, going round at the end. Counter 5 lands on 20
    // by mode; with 20 and 30 excluded the search wraps to 10. When all three are excluded, the
    // first level is given all the same.
    const Case cases[] = {
        {1, {}, 10, 10},       {3, {}, 30, 30},           {4, {}, 10, 30},   {7, {}, 10, 30},
        {0, {}, 30, 10},       {-2, {}, 30, 10},          {2, {20}, 30, 30}, {3, {30}, 10, 10},
        {5, {20, 30}, 10, 10}, {6, {10, 20, 30}, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelCounter);
        MemoryLevelOrderStore store;
        store.levelCounter = c.levelCounter;
        LevelOrderChooser chooser;
        chooser.levelOrder = OrderOf({10, 20, 30});
        chooser.SetExcludedLevelIDs(c.excluded);
        EXPECT_EQ(chooser.CalculateLevelIDByModeOperation(store), c.byMode);
        EXPECT_EQ(chooser.GetLevelIDByLevelCounter(store), c.byCounter);
    }
}

// The search runs from the start index to the end and then from the front. From index 1 with 20
// and 30 excluded it wraps to 10, and with every level excluded it falls back to the first.
TEST(LevelOrderSupport, FirstNonExcludedLevelLooksOnThenWrapsRound) {
    struct Case {
        int startIndex;
        std::vector<int> excluded;
        int expected;
    };
    const Case cases[] = {
        {0, {}, 10},       {2, {}, 30},           {1, {20}, 30}, {2, {30}, 10},
        {1, {20, 30}, 10}, {0, {10, 20, 30}, 10}, {5, {10}, 20},  // past the end: only the wrap-round part
    };
    for (const Case& c : cases) {
        LevelOrderChooser chooser;
        chooser.levelOrder = OrderOf({10, 20, 30});
        chooser.SetExcludedLevelIDs(c.excluded);
        EXPECT_EQ(chooser.GetFirstNonExcludedLevelID(c.startIndex), c.expected) << "from " << c.startIndex;
    }
}

// Names do not count, so giving a level a name is no change of order. A different sequence or
// length is.
TEST(LevelOrderSupport, OrdersAreEqualByTheirIdsAlone) {
    std::vector<LevelOrderIndex> named{{10, "Beach"}, {20, std::nullopt}};
    EXPECT_TRUE(LevelOrderChooser::AreLevelOrdersEqual(named, OrderOf({10, 20})));
    EXPECT_FALSE(LevelOrderChooser::AreLevelOrdersEqual(named, OrderOf({20, 10})));
    EXPECT_FALSE(LevelOrderChooser::AreLevelOrdersEqual(named, OrderOf({10, 20, 30})));
    EXPECT_TRUE(LevelOrderChooser::AreLevelOrdersEqual({}, {}));
}

TEST(LevelOrderText, WritesIdsAndNonEmptyNames) {
    // An empty name is written like a missing one, so 30 gets no underscore. The minus sign of -4
    // is kept.
    const std::vector<LevelOrderIndex> order{{10, "Beach"}, {20, std::nullopt}, {30, ""}, {-4, "Test"}};
    EXPECT_EQ(LevelOrderChooser::ToLevelOrderText(order), "10_Beach,20,30,-4_Test");
    EXPECT_EQ(LevelOrderChooser::ToLevelOrderText({}), "");
}

TEST(LevelOrderText, ReadsBackEntriesAndLeavesOutIdsThatAreNoNumbers) {
    LogCapture log;
    // Empty entries are skipped without a log entry, and blanks and line breaks around an id are
    // ignored. A second underscore ends the name, so "30_Cave_Deep" keeps just "Cave". The four
    // logged entries are abc_Lost, _x, 99999999999, which does not fit an int, and 6a, where
    // letters follow the digits.
    const auto order = LevelOrderChooser::ParseLevelOrderText(
        "10_Beach,,20,30_Cave_Deep, 40 \n,abc_Lost,_x,50_,99999999999,6a");
    const std::vector<LevelOrderIndex> expected{
        {10, "Beach"}, {20, std::nullopt}, {30, "Cave"}, {40, std::nullopt}, {50, std::nullopt}};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(log.CountContaining("does not start with a level id"), 4);
    EXPECT_TRUE(log.Contains("\"abc_Lost\""));
}

}  // namespace
