#include "content/tutorials/TutorialSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/flow/LevelManager.h"
#include "game/flow/DigForTreasureLevel.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/ui/tutorials/IndicatorTutorial.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/GameSession.h"

using namespace GameSession;

namespace {

GameObject* FindNamed(GameObject& root, const std::string& name) {
    if (root.name == name) return &root;
    for (std::size_t i = 0; i < root.transform().childCount(); ++i)
        if (GameObject* found = FindNamed(root.transform().GetChild(i).gameObject(), name)) return found;
    return nullptr;
}

GameObject* FindInScene(const std::string& name) {
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        if (GameObject* found = FindNamed(*root, name)) return found;
    return nullptr;
}

float FlatDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

// The game scene carries every step once (of the two gate steps the one of the save's gate mode stays),
// each on an object of its own, and each
// indicator step points at what it is about in the town and the first level as they are built: where
// the player unloads and collects at the truck, the museum's desk, the shredder's drop area, the first
// level's first ground and its gate; the camera looks at that spot from above.
TEST(TutorialSteps, EveryStepIsInTheSceneAndPointsAtWhatItIsAbout) {
    TempDataDir data("tutorial-steps");
    PlaySession session(Settings(data));
    ASSERT_TRUE(session.Start()) << session.error();
    RunFor(session, 0.5);

    std::vector<TutorialID> ids;
    std::vector<const GameObject*> objects;
    for (const Tutorial* step : All<Tutorial>()) {
        ids.push_back(step->GetTutorialID());
        for (const GameObject* other : objects) EXPECT_NE(other, &step->gameObject()) << "one step per object";
        objects.push_back(&step->gameObject());
    }
    for (const auto& member : EnumNames<TutorialID>::members) {
        const auto count = std::count(ids.begin(), ids.end(), member.value);
        const int expected = member.value == TutorialID::SiftingQualityUpgrade ? 0
                                                                             : 1;
        EXPECT_EQ(count, expected) << member.name;
    }

    const DigForTreasureLevel* level = LevelManager::Instance->CurrentLevel();
    ASSERT_NE(level, nullptr);
    const Vector3 levelOrigin = level->transform().position();
    for (const TutorialSteps::Point& point : TutorialSteps::IndicatorTargets(levelOrigin)) {
        const char* what = nullptr;
        switch (point.id) {
            case TutorialID::DropDirtToSell:
            case TutorialID::CollectMoney:
                what = "SaleArea";
                break;
            case TutorialID::MuseumCollectMoney:
                what = "CashDeskPlayerArea";
                break;
            case TutorialID::JunkCapacityReached:
                what = "JunkDropArea";
                break;
            case TutorialID::UnlockGate:
                what = "Gate";  // the first level's, before its lock
                break;
            default:
                break;
        }
        if (point.id == TutorialID::CollectSoil) {
            const DigArea& first = *level->DigAreas().front();
            EXPECT_LT(FlatDistance(first.transform().position(), point.target), 0.5f);
        } else if (what) {
            const GameObject* target = FindInScene(what);
            ASSERT_NE(target, nullptr) << what;
            EXPECT_LT(FlatDistance(target->transform().position(), point.target), 1.5f) << what;
        }
    }
    for (const IndicatorTutorial* step : All<IndicatorTutorial>()) {
        ASSERT_TRUE(step->indicatorTemplate && step->indicatorPoint && step->cameraPoint) << step->gameObject().name;
        const Vector3 view = step->cameraPoint->position();
        const Vector3 looking = step->cameraPoint->forward();
        const Vector3 toPoint = glm::normalize(step->indicatorPoint->position() - view);
        EXPECT_GT(glm::dot(looking, toPoint), 0.9f) << step->gameObject().name << " looks away from its arrow";
    }
}
