/*
 * Runs one tutorial step inside the real game and checks how it interacts with player input, the
 * camera and a pending dig-power offer. Three sessions share one data directory: the first writes
 * a save with the other tutorials completed, the second shows the step and ends it with a tap, and
 * the third confirms that the step stays completed. The timing matters in the second session,
 * where the offer has to fall due while the step is running and the tap has to come during the
 * camera move.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/events/ScopedConnection.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/ground/DiggableGroundDigPowerWarningController.h"
#include "game/gameplay/input/AInputManager.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/GameSession.h"
#include "support/TutorialStep.h"

namespace {

// Outlives the three sessions, since it is declared before them, and carries the save from one to
// the next.
struct TempDataDir {
    std::filesystem::path path;
    TempDataDir()
        : path(std::filesystem::temp_directory_path() /
               ("digsite-tutorialrun-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~TempDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Returns the first match in root order, or null when the active scene has none.
template <class T>
T* FindInScene() {
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// Counts end events for any tutorial. It is declared before its ScopedConnection, so the
// connection is released first and cannot call a destroyed counter.
struct Ends {
    int count = 0;
    void On(Tutorial*) { ++count; }
};

// Adding 0.5 rounds to the nearest step: 1.1 seconds is 66 steps. Plain truncation would lose a
// step when the product comes out just below a whole number.
void StepSeconds(PlaySession& session, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) session.Step();
}

}  // namespace

// A step in the running game: it holds the player and keeps a due dig-power offer away while it runs, a
// tap during its camera move ends it at once with nothing timed after, and once saved it is done for
// good: after a restart on the same store it removes itself.
TEST(TutorialRun, AStepHoldsThePlayerAndTheOfferEndsAtATapAndStaysDoneAfterARestart) {
    TempDataDir data;
    PlaySessionSettings settings;
    settings.dataDir = data.path.string();
    {
        // A save past the game's own steps but the one the test places.
        PlaySession seeding(settings);
        ASSERT_TRUE(seeding.Start()) << seeding.error();
        StepSeconds(seeding, 3.0);
        // Leaves only CollectMoney open. Another unfinished step could start by itself, block the
        // input and hold the offer back, which would spoil the checks below.
        GameSession::CompleteTutorialsBut(*SaveManager::Instance, {TutorialID::CollectMoney});
        // Written out before this session ends, since the next one starts from the stored state.
        SaveManager::Instance->Save();
    }
    {
        PlaySession session(settings);
        ASSERT_TRUE(session.Start()) << session.error();
        StepSeconds(session, 3.0);  // past the opening fade
        ASSERT_TRUE(TutorialManager::Instance);
        ASSERT_TRUE(SaveManager::Instance->IsTutorialCompleted(TutorialID::CollectSoil)) << "seeded";
        AInputManager* input = PlayStatistics::FindPlayer()->GetComponent<AInputManager>();
        ASSERT_NE(input, nullptr);
        // Input is free before the step appears, so the later refusal can be put down to the step.
        ASSERT_TRUE(input->CanGetInput());
        Ends ends;
        ScopedConnection endConnection = EventManager::Get<TutorialEnded>().Connect(&ends, &Ends::On);

        // A weak shovel at the third level: the warning, and the offer due a second of real time later.
        SaveManager::Instance->state.levelCounter = 3;
        StepSeconds(session, 1.1);
        DigForTreasureLevel* level = LevelManager::Instance->CurrentLevel();
        ASSERT_NE(level, nullptr);
        DigArea& area = *level->DigAreas().front();
        auto* warning = FindInScene<DiggableGroundDigPowerWarningController>();
        ASSERT_NE(warning, nullptr);
        // Strength 0 stands for a shovel too weak for the ground and starts the wait for the offer
        // without a real dig.
        EventManager::Get<DigStarted>().Execute(*area.gameObject().GetComponent<DiggableGround>(), 0.0f);
        ASSERT_TRUE(warning->IsWaitingForDigPowerOffer());

        TestTutorialStep& step = TestTutorialStep::Place(TutorialID::CollectMoney);
        // The offer is due one second after the warning. These 0.6 seconds pass first and 0.5 more
        // follow once the step is shown, 1.1 in all, so it falls due while the step is active.
        StepSeconds(session, 0.6);
        step.Show();
        EXPECT_TRUE(TutorialManager::Instance->IsAnyTutorialActive());
        EXPECT_FALSE(input->CanGetInput());
        StepSeconds(session, 0.5);
        // The camera must still be on its way here, or the tap below would not test an interrupted
        // move.
        ASSERT_TRUE(CameraController::Instance->IsMovingToPoint());
        EXPECT_FALSE(warning->IsWaitingForDigPowerOffer()) << "the offer came due";
        EXPECT_EQ(UIManager::Instance->GetTopPanelOrPopupType(), Panel::Type::Game) << "and waits";
        // Being held back does not use up the area's offer, so a later warning may still bring it.
        EXPECT_TRUE(level->CanShowDigPowerUpOffer(area.AreaId())) << "it may come after a later warning";

        // The checks that follow run without a step in between, so the tap has to end the
        // tutorial, release the camera and return the input within this call.
        EventManager::Get<FingerDown>().Execute();
        EXPECT_EQ(ends.count, 1);
        EXPECT_FALSE(TutorialManager::Instance->IsAnyTutorialActive());
        EXPECT_TRUE(CameraController::Instance->CanFollow());
        EXPECT_FALSE(CameraController::Instance->IsMovingToPoint());
        EXPECT_TRUE(input->CanGetInput());
        // Leaves six seconds for an end timer that was not cancelled; it would raise the count to
        // 2.
        StepSeconds(session, 6.0);
        EXPECT_EQ(ends.count, 1) << "no timed end after the tap";
        EXPECT_TRUE(SaveManager::Instance->IsTutorialCompleted(TutorialID::CollectMoney));
    }

    PlaySession restarted(settings);
    ASSERT_TRUE(restarted.Start()) << restarted.error();
    EXPECT_TRUE(SaveManager::Instance->IsTutorialCompleted(TutorialID::CollectMoney));
    // Held through a Ref, which tests false once its object is destroyed; a plain reference could
    // not be checked after that.
    const Ref<TestTutorialStep> again(TestTutorialStep::Place(TutorialID::CollectMoney));
    // Six steps, enough for the step to start, find itself completed and be removed.
    StepSeconds(restarted, 0.1);
    EXPECT_FALSE(again) << "a completed step removes itself when it starts";
}
