// The debug console in the game scene: it exists in developer builds only, and each of its actions is
// seen by its effect on the running game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/JunkID.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "support/GameSession.h"
#ifdef DIGSITE_DEVELOPER_BUILD
#include "game/services/debug/DebugOptions.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerManager.h"
#include "game/town/workers/WorkerMovementController.h"
#include "platform/debug/DebugConsole.h"
#endif

namespace {

GameObject* FindRoot(const std::string& name) {
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->name == name) return root;
    return nullptr;
}

}  // namespace

TEST(DebugConsoleScene, ExistsInDeveloperBuildsOnly) {
    GameSession::TempDataDir data("console-presence");
    PlaySession session(GameSession::Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    GameObject* console = FindRoot("DebugConsole");
    GameObject* workers = FindRoot("WorkerManager");
#ifdef DIGSITE_DEVELOPER_BUILD
    ASSERT_NE(workers, nullptr);
    EXPECT_EQ(WorkerManager::Instance.Get(), workers->GetComponent<WorkerManager>());
    ASSERT_NE(console, nullptr);
    ASSERT_NE(console->GetComponent<DebugConsole>(), nullptr);
    EXPECT_EQ(DebugConsole::Current(), console->GetComponent<DebugConsole>());
    EXPECT_NE(dynamic_cast<DebugOptions*>(console->GetComponent<DebugConsole>()->Options()), nullptr);
    EXPECT_FALSE(DebugConsole::Current()->IsOpen());  // until F1
#else
    EXPECT_EQ(console, nullptr);
    EXPECT_EQ(workers, nullptr);
#endif
}

#ifdef DIGSITE_DEVELOPER_BUILD

namespace {

std::string CounterText(CurrencyAmountHolderID id) {
    const GamePanel* panel = UIManager::Instance ? UIManager::Instance->gamePanel.Get() : nullptr;
    const CurrencyAmountHolder* counter = panel ? panel->GetCurrencyAmountHolder(id) : nullptr;
    return counter && counter->currencyAmountText ? counter->currencyAmountText->text : std::string("?");
}

}  // namespace

// AddMoney and AddJunk change the saved state and the HUD's counters at once; with nothing to add the
// money stays and the counter is written again.
TEST(DebugConsoleScene, AddMoneyAndJunkReachTheSaveAndTheHud) {
    GameSession::TempDataDir data("console-money");
    PlaySession session(GameSession::Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    GameSession::RunFor(session, 3.0);
    DebugConsole& console = *DebugConsole::Current();
    SaveManager& saves = *SaveManager::Instance;
    const int money = saves.GetCurrentCurrencyAmount();

    ASSERT_TRUE(console.Run("AddMoney"));
    EXPECT_EQ(saves.GetCurrentCurrencyAmount(), money + 50000);
    EXPECT_EQ(CounterText(CurrencyAmountHolderID::Money), std::to_string(money + 50000));

    ASSERT_TRUE(console.SetValue("MoneyAmountToAdd", "0"));
    UIManager::Instance->gamePanel->SetCurrencyAmountText(CurrencyAmountHolderID::Money, 1);
    ASSERT_TRUE(console.Run("AddMoney"));
    EXPECT_EQ(saves.GetCurrentCurrencyAmount(), money + 50000);
    EXPECT_EQ(CounterText(CurrencyAmountHolderID::Money), std::to_string(money + 50000));

    const std::size_t junkBefore = saves.state.playerCollectedJunkIds.size();
    ASSERT_TRUE(console.Run("AddJunk"));
    ASSERT_EQ(saves.state.playerCollectedJunkIds.size(), junkBefore + 20);
    bool sawBarrel = false;
    for (std::size_t i = junkBefore; i < saves.state.playerCollectedJunkIds.size(); ++i) {
        const JunkID kind = saves.state.playerCollectedJunkIds[i];
        EXPECT_NE(kind, JunkID::None);
        sawBarrel = sawBarrel || kind == JunkID::Barrel;
    }
    for (int round = 0; round < 5 && !sawBarrel; ++round) {  // 20 draws of 4 kinds: Barrel is near certain
        console.Run("AddJunk");
        for (JunkID kind : saves.state.playerCollectedJunkIds) sawBarrel = sawBarrel || kind == JunkID::Barrel;
    }
    EXPECT_TRUE(sawBarrel);
    EXPECT_EQ(CounterText(CurrencyAmountHolderID::Junk), std::to_string(saves.GetCurrentJunkAmount()));
}

// ClearStoredPreferences empties the store, the saved state among it; the game keeps its state and writes
// it again at the next save cycle.
TEST(DebugConsoleScene, ClearStoredPreferencesEmptiesTheStoreUntilTheNextSave) {
    GameSession::TempDataDir data("console-clear");
    PlaySession session(GameSession::Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    GameSession::RunFor(session, 3.0);
    session.SaveNow();
    KeyValueStore& store = *KeyValueStore::Current();
    ASSERT_TRUE(store.HasKey(SaveManager::saveKey));
    const int money = SaveManager::Instance->GetCurrentCurrencyAmount();

    ASSERT_TRUE(DebugConsole::Current()->Run("ClearStoredPreferences"));
    EXPECT_FALSE(store.HasKey(SaveManager::saveKey));
    GameSession::RunFor(session, 1.0);
    EXPECT_EQ(SaveManager::Instance->GetCurrentCurrencyAmount(), money);
    EXPECT_FALSE(store.HasKey(SaveManager::saveKey));

    SaveController::Instance->Save();
    GameSession::RunFor(session, 1.0);
    EXPECT_TRUE(store.HasKey(SaveManager::saveKey));
}

// AddWorker makes workers beside the manager's spawn point, 2 m to the left each, with ids no hired worker
// takes and their spawn points as idle town positions; they go to work, a save cycle keeps their stacks
// under their ids, and RemoveLastWorker takes the last one away (with none left it does nothing).
TEST(DebugConsoleScene, AddWorkerAndRemoveLastWorkerThroughTheWorkerManager) {
    GameSession::TempDataDir data("console-workers");
    PlaySession session(GameSession::Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    GameSession::RunFor(session, 3.0);
    DebugConsole& console = *DebugConsole::Current();
    WorkerManager& manager = *WorkerManager::Instance;
    const Vector3 spawn = manager.spawnTransform->position();

    ASSERT_TRUE(console.Run("AddWorker"));
    ASSERT_TRUE(console.Run("AddWorker"));
    const std::vector<Worker*> made = manager.Workers();
    ASSERT_EQ(made.size(), 2u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 expected = spawn + Vector3(-2.0f * static_cast<float>(i), 0.0f, 0.0f);
        EXPECT_LT(glm::length(made[i]->transform().position() - expected), 1e-4f);
        EXPECT_EQ(made[i]->WorkerID().rfind("worker_", 0), std::string::npos) << made[i]->WorkerID();
        ASSERT_NE(made[i]->WorkerMovementController(), nullptr);
        EXPECT_LT(glm::length(made[i]->WorkerMovementController()->InitialTownPosition() - expected), 1e-4f);
    }
    EXPECT_NE(made[0]->WorkerID(), made[1]->WorkerID());

    GameSession::RunFor(session, 2.0);
    EXPECT_FALSE(made[0]->CurrentStateID().empty());  // its machine runs
    session.SaveNow();
    GameSession::RunFor(session, 1.0);
    const auto& entries = SaveManager::Instance->state.workerIDStackDataEntries;
    const std::string id = made[0]->WorkerID();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [&id](const WorkerIDStackDataEntry& entry) { return entry.workerID == id; }));

    ASSERT_TRUE(console.Run("RemoveLastWorker"));
    GameSession::RunFor(session, 0.1);
    ASSERT_EQ(manager.Workers().size(), 1u);
    EXPECT_EQ(manager.Workers().front()->WorkerID(), id);
    console.Run("RemoveLastWorker");
    console.Run("RemoveLastWorker");
    GameSession::RunFor(session, 0.1);
    EXPECT_TRUE(manager.Workers().empty());
}

#endif
