/*
 * Checks how pooled objects are prepared, lent out, taken back and given up. The fixture builds
 * one manager with two Dirt instances and one Money instance. The tests spawn and despawn through
 * it, then read the pools' counts, the instances' parents and the log. A probe on the pooled
 * objects counts their hooks, which tells reuse from a fresh start. Spawning from an empty pool
 * adds one instance and one log line.
 */
#include "game/framework/pool/PoolManager.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "support/TestEngine.h"

namespace {

// Counts its hooks, so a test sees that a pooled instance wakes once and is enabled per use.
class PooledProbe final : public Behaviour {
public:
    int awakes = 0;
    int enables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

Template ProbeTemplate(const char* name) {
    return Template{name, [](GameObject& root) { root.AddComponent<PooledProbe>(); }};
}

// Counting this line tells how often the Dirt pool had to grow, so it must match the manager's
// message exactly.
const char* const dirtGrowthLine =
    "PoolManager: Dirt - passiveObjectsDictionary is empty. Instantiating new one.";

class PoolManagerTest : public ::testing::Test {
protected:
    // Members are initialised in order of declaration, and that order matters: the engine before
    // any object, the manager before its pools are looked up.
    TestEngine engine;
    PoolManager& manager = GameObject::Create("PoolManager")
                               .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
                                   {ProbeTemplate("DirtItem"), 2, Pools::Types::Dirt},
                                   {ProbeTemplate("MoneyItem"), 1, Pools::Types::Money},
                               });
    // GetObjectPool gives null for a type without a pool, so the types looked up here must be in
    // the list above.
    PoolManager::ObjectPool& dirt = *manager.GetObjectPool(Pools::Types::Dirt);
    PoolManager::ObjectPool& money = *manager.GetObjectPool(Pools::Types::Money);
};

TEST_F(PoolManagerTest, PreparesInactiveInstancesUnderNamedHoldersThatSurviveSceneLoads) {
    EXPECT_EQ(PoolManager::Instance.Get(), &manager);
    ASSERT_NE(dirt.Holder(), nullptr);
    EXPECT_EQ(dirt.Holder()->gameObject().name, "[Dirt]");
    EXPECT_EQ(money.Holder()->gameObject().name, "[Money]");
    EXPECT_EQ(dirt.Holder()->gameObject().scene().name(), "DontDestroyOnLoad");
    ASSERT_EQ(dirt.Holder()->childCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const GameObject& instance = dirt.Holder()->GetChild(i).gameObject();
        EXPECT_FALSE(instance.activeSelf());
        EXPECT_EQ(instance.name, "DirtItem");
        EXPECT_EQ(instance.GetComponent<PooledProbe>()->awakes, 1);  // woken in advance, not at first use
    }
    EXPECT_EQ(dirt.PassiveCount(), 2);
    EXPECT_EQ(money.PassiveCount(), 1);
    // Filling the pool in advance must not be reported as growth.
    EXPECT_EQ(engine.log().Count(dirtGrowthLine), 0);
}

TEST_F(PoolManagerTest, SpawnHandsOutAnActiveInstanceWhereAskedAndDespawnTakesItBack) {
    GameObject& parent = GameObject::Create("Level");
    // The parent is off the origin so that world and local positions differ: an asked position
    // taken as local would put the item at x = 11.
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    const Quaternion turn = glm::angleAxis(glm::radians(90.0f), Vector3{0.0f, 1.0f, 0.0f});

    GameObject* item =
        manager.Spawn(Pools::Types::Dirt, Vector3{1.0f, 2.0f, 3.0f}, turn, &parent.transform());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(item->transform().parent(), &parent.transform());
    EXPECT_NEAR(glm::distance(item->transform().position(), Vector3{1.0f, 2.0f, 3.0f}), 0.0f, 1e-5f);
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(item->transform().rotation(), turn), 1.0f, 1e-5f);
    EXPECT_EQ(dirt.TempObject(), item);
    EXPECT_EQ(dirt.PassiveCount(), 1);

    manager.Despawn(Pools::Types::Dirt, *item);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(item->transform().parent(), dirt.Holder());
    EXPECT_EQ(dirt.PassiveCount(), 2);
    EXPECT_EQ(item->GetComponent<PooledProbe>()->awakes, 1);
}

TEST_F(PoolManagerTest, ReusesReturnedInstancesWithoutMakingNewOnes) {
    std::set<GameObject*> seen;
    for (int round = 0; round < 5; ++round) {
        GameObject* first = manager.Spawn(Pools::Types::Dirt);
        // A new parent in each round, so reuse has to work across parents as well.
        GameObject* second = manager.Spawn(Pools::Types::Dirt, &GameObject::Create("Parent").transform());
        seen.insert(first);
        seen.insert(second);
        manager.Despawn(Pools::Types::Dirt, first);
        manager.Despawn(Pools::Types::Dirt, second);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(dirt.InstanceCount(), 2);
    EXPECT_EQ(engine.log().Count(dirtGrowthLine), 0);
    // Six is one enable from the preparation plus five spawns; both instances are out in every
    // round.
    for (GameObject* instance : seen) EXPECT_EQ(instance->GetComponent<PooledProbe>()->enables, 6);
}

TEST_F(PoolManagerTest, ADryPoolGrowsByOneInstancePerRequestWithItsLogLine) {
    std::vector<GameObject*> inUse;
    // The first two spawns use up the prepared instances. The third finds the pool empty, which
    // gives one more instance and one log line.
    for (int i = 0; i < 3; ++i) inUse.push_back(manager.Spawn(Pools::Types::Dirt));
    EXPECT_EQ(engine.log().Count(dirtGrowthLine), 1);
    EXPECT_EQ(dirt.InstanceCount(), 3);
    EXPECT_EQ(std::set<GameObject*>(inUse.begin(), inUse.end()).size(), 3u);

    inUse.push_back(manager.Spawn(Pools::Types::Dirt));
    EXPECT_EQ(engine.log().Count(dirtGrowthLine), 2);

    for (GameObject* instance : inUse) manager.Despawn(Pools::Types::Dirt, instance);
    // Grown instances are kept: 2 prepared and 2 added make 4.
    EXPECT_EQ(dirt.PassiveCount(), 4);
    EXPECT_EQ(money.InstanceCount(), 1) << "other pools do not grow";
}

TEST_F(PoolManagerTest, SpawnOfATypeWithoutPoolReturnsNoneAndChangesNothing) {
    EXPECT_EQ(manager.GetObjectPool(Pools::Types::GateKey), nullptr);
    EXPECT_EQ(manager.Spawn(Pools::Types::GateKey), nullptr);
    EXPECT_EQ(dirt.PassiveCount(), 2);
    EXPECT_EQ(money.PassiveCount(), 1);
    EXPECT_EQ(dirt.TempObject(), nullptr);
}

TEST_F(PoolManagerTest, DespawningTwiceLeavesTheInstanceOnceInThePassiveTable) {
    GameObject* item = manager.Spawn(Pools::Types::Dirt);
    manager.Despawn(Pools::Types::Dirt, item);
    manager.Despawn(Pools::Types::Dirt, item);
    // The pool held 2, lent 1 and got it back; a second entry would make it 3.
    EXPECT_EQ(dirt.PassiveCount(), 2);

    // Were it listed twice, two spawns would hand out the same object.
    GameObject* a = manager.Spawn(Pools::Types::Dirt);
    GameObject* b = manager.Spawn(Pools::Types::Dirt);
    EXPECT_NE(a, b);
    EXPECT_EQ(engine.log().Count(dirtGrowthLine), 0);
}

TEST_F(PoolManagerTest, ForeignObjectsAreNeverAdoptedByThePool) {
    GameObject* coin = manager.Spawn(Pools::Types::Money);
    manager.Despawn(Pools::Types::Dirt, coin);
    EXPECT_TRUE(money.IsPassive(*coin)) << "an instance of another pool goes back to its own pool";
    EXPECT_FALSE(dirt.Owns(*coin));
    EXPECT_EQ(coin->transform().parent(), money.Holder());

    GameObject& stranger = GameObject::Create("NotPooled");
    const Ref<GameObject> strangerRef = &stranger;
    manager.Despawn(Pools::Types::Dirt, stranger);
    // Inactive at once, but still there to be read until the Step below, after which it is gone.
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_EQ(dirt.PassiveCount(), 2);
    EXPECT_TRUE(engine.log().Contains("'NotPooled' was despawned as Dirt but no pool made it"));
    engine.Step();
    EXPECT_FALSE(strangerRef) << "an object no pool made is destroyed";

    // Two spawns empty the pool, so the stranger would turn up here under its own name if it had
    // been taken in.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(manager.Spawn(Pools::Types::Dirt)->name, "DirtItem");
}

TEST_F(PoolManagerTest, AnObjectPlacedByHandFromThePoolsOwnTemplateJoinsIt) {
    GameObject& placed = Instantiate(dirt.objectTemplate);  // as a level places its buried items
    manager.Despawn(Pools::Types::Dirt, placed);
    EXPECT_TRUE(dirt.IsPassive(placed));
    EXPECT_EQ(placed.transform().parent(), dirt.Holder());
    EXPECT_FALSE(engine.log().Contains("no pool made it"));
    // Two prepared instances and the placed one. The pool did not make it, but accepts it because
    // it comes from the pool's own template, unlike the stranger in the test before.
    EXPECT_EQ(dirt.PassiveCount(), 3);
}

TEST_F(PoolManagerTest, InstancesDestroyedWithTheirParentAreForgotten) {
    GameObject& level = GameObject::Create("Level");
    // Both prepared instances hang under the level, so destroying it takes the whole stock of the
    // pool with it.
    manager.Spawn(Pools::Types::Dirt, &level.transform());
    manager.Spawn(Pools::Types::Dirt, &level.transform());
    Destroy(level);
    engine.Step();
    EXPECT_EQ(dirt.InstanceCount(), 0);

    // The pool may not hand out a destroyed object. It has nothing left and makes a new one, hence
    // the single log line.
    GameObject* next = manager.Spawn(Pools::Types::Dirt);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeInHierarchy());
    EXPECT_EQ(engine.log().Count(dirtGrowthLine), 1);
}

TEST_F(PoolManagerTest, SpawnBetweenCornersPlacesTheInstanceInsideTheBox) {
    // A fixed seed makes the positions repeatable, so a failure can be reproduced.
    Random::InitState(7);
    const Vector3 low{-1.0f, 0.0f, 2.0f};
    const Vector3 high{1.0f, 0.5f, 4.0f};
    for (int i = 0; i < 20; ++i) {
        GameObject* item = manager.Spawn(Pools::Types::Dirt, low, high, Math::identity);
        ASSERT_NE(item, nullptr);
        const Vector3 p = item->transform().position();
        EXPECT_TRUE(p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && p.z >= low.z &&
                    p.z <= high.z);
        EXPECT_EQ(item->transform().parent(), dirt.Holder()) << "without a parent it stays under its holder";
        // Returned in each round, so the prepared instances last for all 20 spawns.
        manager.Despawn(Pools::Types::Dirt, item);
    }
}

TEST_F(PoolManagerTest, SecondManagerDestroysItsObjectWithoutMakingPools) {
    GameObject& second = GameObject::Create("SecondPoolManager");
    const Ref<GameObject> secondRef = &second;
    // Added while the fixture's manager already is the Instance, so this one has to give way and
    // take its object with it.
    second.AddComponent<PoolManager>(
        std::vector<PoolManager::ObjectPool>{{ProbeTemplate("GateKeyItem"), 3, Pools::Types::GateKey}});
    engine.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(PoolManager::Instance.Get(), &manager);
    // GateKey was listed for the second manager only; null here shows that its list was not merged
    // into the first.
    EXPECT_EQ(manager.Spawn(Pools::Types::GateKey), nullptr);
}

}  // namespace
