/*
 * Gives levels a fenced area with a diggable ground behind a gate, and builds the rewarded money
 * pile. The work has two stages: AddGatedAreas extends the level data, then BuildGate reads that
 * data through GateOf and makes the fence, lock, barrier, doors and road. The flag behindGate
 * links the stages, so a level that has not been through the first has no gate unless its own data
 * sets the flag. Key and money gates share everything but the lock's controller and its settings.
 * The money pile depends on none of this.
 */
#include "content/levels/LevelGates.h"

#include <algorithm>
#include <memory>

#include "content/player/PlayerBuilder.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "content/town/ContentParts.h"
#include "content/town/TownBlock.h"
#include "game/flow/RewardedMoneyPile.h"
#include "game/flow/gates/Gate.h"
#include "game/flow/gates/GateKeyLockController.h"
#include "game/flow/gates/GateLock.h"
#include "game/flow/gates/GateMoneyLockController.h"
#include "game/flow/gates/LevelGateRoad.h"
#include "game/framework/save/SavableObject.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace {

using ContentParts::Child;

// The lock's graph: it shakes while paid and plays its unlock once.
std::shared_ptr<const AnimatorController> LockGraph() {
    // Made on the first call and then shared by every gate; it is const, so no gate can alter it
    // for the others.
    static const std::shared_ptr<const AnimatorController> graph = [] {
        using Mode = AnimatorConditionMode;
        auto lock = std::make_shared<AnimatorController>("GateLock");
        lock->AddBool("Shake").AddTrigger("Unlock");
        lock->AddState("Idle", AnimationClip("Idle", 1.0f, true));
        lock->AddState("Shake", AnimationClip("Shake", 0.3f, true));
        lock->AddState("Unlock", AnimationClip("Unlock", 1.0f, false));
        lock->defaultState = "Idle";
        // Starting from any state lets the unlock cut in while the lock is idle or shaking. No
        // transition leads out of Unlock and its clip does not loop, so the lock stays there.
        lock->AddAnyStateTransition("Unlock").When(Mode::If, "Unlock");
        // One bool drives both directions: the 0.3 second shake repeats for as long as it is set
        // and ends once it is cleared.
        lock->AddTransition("Idle", "Shake").When(Mode::If, "Shake");
        lock->AddTransition("Shake", "Idle").When(Mode::IfNot, "Shake");
        return std::shared_ptr<const AnimatorController>(lock);
    }();
    return graph;
}

// A solid piece of fence from (x0, z0) to (x1, z1), seen and in the way.
void FencePiece(GameObject& parent, const char* name, float x0, float z0, float x1, float z1) {
    constexpr float thickness = 0.3f;
    const Vector3 centre(0.5f * (x0 + x1), LevelGates::fenceHeight * 0.5f, 0.5f * (z0 + z1));
    // A piece runs along one axis, and its other side, of length 0, is raised to the thickness:
    // from (6, 23.85) to (15.5, 23.85) gives 9.5 by 0.3. The ends must be passed in ascending
    // order, as a negative length would also shrink to 0.3.
    const Vector3 size(std::max(x1 - x0, thickness), LevelGates::fenceHeight, std::max(z1 - z0, thickness));
    GameObject& piece = TownBlock(name, parent, centre, size, LevelGateColours::fence);
    piece.SetLayer(PlayerLayers::nonWalkable);
    // The collider is centred on zero because the piece itself already stands at the centre, and
    // it has the size of the visible block.
    ContentParts::Box(piece, Vector3(0.0f), size);
}

// Four sides in the level's space, the front one split in two to leave an opening two
// gateHalfWidth wide. The gate's opening has to lie between west and east, or a front piece would
// get its ends in the wrong order.
void BuildFence(GameObject& root) {
    GameObject& fence = Child("GateFence", root);
    constexpr float west = 6.0f;
    constexpr float east = 15.5f;
    const float front = LevelGates::gatePosition.z;
    // Half the fence's thickness short of the floor's far edge: 24 - 0.15 = 23.85, so the outer
    // face ends exactly at 24.
    constexpr float back = DigSiteLevels::floorFarZ - 0.15f;
    const float openingWest = LevelGates::gatePosition.x - LevelGates::gateHalfWidth;
    const float openingEast = LevelGates::gatePosition.x + LevelGates::gateHalfWidth;
    FencePiece(fence, "FenceFrontWest", west, front, openingWest, front);
    FencePiece(fence, "FenceFrontEast", openingEast, front, east, front);
    FencePiece(fence, "FenceWest", west, front, west, back);
    FencePiece(fence, "FenceEast", east, front, east, back);
    FencePiece(fence, "FenceBack", west, back, east, back);
}

// The hinge stands at the side of the opening and the door hangs off it by half its width, so
// turning the hinge swings the door about its outer edge. The left door covers -gateHalfWidth to 0
// and the right one 0 to gateHalfWidth, which closes the opening.
GameObject& BuildDoor(GameObject& gate, const char* name, float hingeX, float doorCentreX) {
    GameObject& hinge = Child(name, gate, Vector3(hingeX, 0.0f, 0.0f));
    TownBlock("Door", hinge, Vector3(doorCentreX, 1.1f, 0.0f),
              Vector3(LevelGates::gateHalfWidth, 2.2f, 0.12f), LevelGateColours::doors);
    return hinge;
}

// The lock's record, shared by both variants.
template <class Lock>
Lock& AddLock(GameObject& gate, GateLock& model, PlayerInteractionArea& area, GameObject& barrier) {
    // Works for any controller with these three fields; the caller fills in the price or key count
    // and the rest.
    Lock& lock = gate.AddComponent<Lock>();
    lock.gateLock = model;
    lock.playerInteractionArea = area;
    lock.nonWalkableArea = barrier;
    return lock;
}

}  // namespace

// Level 2 gives "level2-gate". The text holds nothing but the level's id, so it suits one gate per
// level, and a changed format would no longer match records saved under the old one.
std::string LevelGates::GateGuid(int levelID) {
    return "level" + std::to_string(levelID) + "-gate";
}

// Call it once per list: each call appends another gated ground and two more items. Appending at
// the end keeps the groundIndex of items already in the level valid.
void LevelGates::AddGatedAreas(std::vector<DigSiteLevel>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        DigSiteLevel& level = levels[i];
        // The gated ground is as hard as the hardest one in front of it, or 0 when the level has
        // no grounds.
        int hardest = 0;
        for (const DigSiteGround& ground : level.grounds) hardest = std::max(hardest, ground.hardness);
        DigSiteGround gated;
        gated.behindGate = true;
        // Ids count from 1 and indices from 0: in a level with two grounds the new one gets areaId
        // 3 and index 2. The id is unique only if the existing ones do not go beyond the number of
        // grounds.
        gated.areaId = static_cast<int>(level.grounds.size()) + 1;
        gated.centre = gatedGroundCentre;
        gated.halfExtent = gatedGroundHalfExtent;
        gated.hardness = hardest;
        // An empty level keeps the default colour, since back() must not be called on an empty
        // vector.
        gated.colour = level.grounds.empty() ? gated.colour : level.grounds.back().colour;
        // Taken before push_back, when the size is still the index the new ground will get.
        const int groundIndex = static_cast<int>(level.grounds.size());
        level.grounds.push_back(gated);
        level.buried.push_back({Pools::Types::Junk, groundIndex, {1.0f, 0.5f}, 0.45f, 1});
        // The money grows with the level's position in the list, not with its levelID: positions 0
        // and 1 give 50, position 2 gives 100 and position 3 gives 150.
        level.buried.push_back(
            {Pools::Types::Money, groundIndex, {-1.0f, -0.5f}, 0.45f, 50 * std::max(static_cast<int>(i), 1)});
    }
}

// Works everything out from the level's data and stores nothing, so the result follows any change
// to grounds or buried items. Only the first ground flagged behindGate counts.
std::optional<DigSiteGate> LevelGates::GateOf(const DigSiteLevel& level) {
    const auto gated = std::find_if(level.grounds.begin(), level.grounds.end(),
                                    [](const DigSiteGround& ground) { return ground.behindGate; });
    if (gated == level.grounds.end()) return std::nullopt;
    DigSiteGate gate;
    gate.groundIndex = static_cast<int>(gated - level.grounds.begin());
    const int keys =
        static_cast<int>(std::count_if(level.buried.begin(), level.buried.end(), [&](const BuriedItem& b) {
            // Keys under the gated ground are left out, because the player cannot reach them
            // before the gate opens.
            return b.kind == Pools::Types::GateKey && b.groundIndex != gate.groundIndex;
        }));
    gate.keysNeeded = std::max(keys, 1);
    // Levels 1 and 2 both cost 150, as the factor is at least 1; level 3 costs 250 and level 5
    // costs 450.
    gate.price = 50 + 100 * std::max(level.levelID - 1, 1);
    return gate;
}

// Returns an empty reference, with nothing built, when the level has no gated ground. Otherwise
// the caller gets the gate's savable object.
Ref<SavableObject> LevelGates::BuildGate(GameObject& root, const DigSiteLevel& level, bool keyGate) {
    const std::optional<DigSiteGate> layout = GateOf(level);
    if (!layout) return nullptr;
    BuildFence(root);

    GameObject& gate = Child("Gate", root, gatePosition);
    SavableObject& savable = gate.AddComponent<SavableObject>();
    // Derived from the level's id, so each build of the level gives its gate the same record.
    savable.objectSaveData.guid = GateGuid(level.levelID);
    savable.objectSaveData.isPreplaced = true;
    savable.objectSaveData.isStatic = true;
    gate.AddComponent<Animator>().SetController(LockGraph());

    // Hangs on the entrance side: 0.3 deep and centred at -0.35, its back is at -0.2, clear of the
    // barrier's front at -0.15.
    GameObject& lockObject = Child("GateLock", gate, Vector3(0.0f, 1.4f, -0.35f));
    TownBlock("LockBody", lockObject, Vector3(0.0f), Vector3(0.7f, 0.8f, 0.3f), LevelGateColours::lock);
    GateLock& model = lockObject.AddComponent<GateLock>();
    // Reaches from 2.0 to 0.6 in front of the gate, so the player can stand in it while the
    // barrier is still closed.
    PlayerInteractionArea& area =
        ContentParts::PlayerArea("LockArea", gate, Vector3(0.0f, 0.0f, -1.3f), Vector3(2.4f, 2.0f, 1.4f));
    // Separate from the doors, so the lock's controller can be handed the obstacle by itself. It
    // is as wide as the opening and as high as the fence.
    GameObject& barrier = Child("Barrier", gate);
    barrier.SetLayer(PlayerLayers::nonWalkable);
    ContentParts::Box(barrier, Vector3(0.0f, fenceHeight * 0.5f, 0.0f),
                      Vector3(2.0f * gateHalfWidth, fenceHeight, 0.3f));
    // Unseen: the doors show the closed opening; the barrier only keeps everyone out.
    barrier.AddComponent<MeshRenderer>(Material{"MatBarrier", {}, LevelGateColours::doors}).SetEnabled(false);
    // On the lock model, so it goes with it.
    Text& label = ContentParts::WorldLabel("LockLabel", lockObject, Vector3(0.0f, 1.4f, 0.0f), "", 0.5f,
                                           LevelGateColours::lock);
    // Either kind of lock uses the lock model as the place its payment goes to.
    Transform& sendPoint = lockObject.transform();

    // Exactly one controller is added. GateOf works out both a key count and a price, and only the
    // one for this kind is used.
    if (keyGate) {
        auto& lock = AddLock<GateKeyLockController>(gate, model, area, barrier);
        lock.unlockGateKeyAmount = layout->keysNeeded;
        lock.gateKeyPoolType = Pools::Types::GateKey;
        lock.amountOfGateKeyLeftForUnlockText = label;
        lock.gateKeySendPoint = sendPoint;
    } else {
        auto& lock = AddLock<GateMoneyLockController>(gate, model, area, barrier);
        lock.unlockPrice = layout->price;
        lock.moneyPoolType = Pools::Types::Money;
        lock.amountOfMoneyLeftForUnlockText = label;
        lock.moneySpendPoint = sendPoint;
    }
    Gate& doors = gate.AddComponent<Gate>();
    doors.leftDoorHinge = BuildDoor(gate, "LeftDoorHinge", -gateHalfWidth, 0.5f * gateHalfWidth).transform();
    doors.rightDoorHinge =
        BuildDoor(gate, "RightDoorHinge", gateHalfWidth, -0.5f * gateHalfWidth).transform();

    // The road up to the gate: seen only, nothing to stand on of its own.
    GameObject& road = TownBlock("GateRoad", root, Vector3(gatePosition.x, 0.01f, gatePosition.z - 2.5f),
                                 Vector3(2.0f * gateHalfWidth, 0.02f, 4.0f), LevelGateColours::road);
    // The strip is 4 long and centred 2.5 before the gate, so it runs from 4.5 to 0.5 in front of
    // it, with its top just 0.02 above the floor.
    road.SetLayer(PlayerLayers::diggableGround);
    road.AddComponent<LevelGateRoad>();
    return Ref<SavableObject>(savable);
}

void LevelGates::BuildMoneyPile(GameObject& root) {
    GameObject& pile = Child("RewardedMoneyPile", root, moneyPilePosition);
    // Five bundles of notes, each with its paper band, in one painted mesh.
    ShapePart(
        "MoneyBundles", pile,
        ShapeBuilder::Shared("RewardedMoneyPile",
                             [] {
                                 ShapeBuilder look;
                                 for (int i = 0; i < 5; ++i) {
                                     // Even i lie at the bottom and odd i on top: x = -0.9, 0 and
                                     // 0.9 at height 0.2, x = -0.45 and 0.45 at 0.55. The upper
                                     // bundles sink 0.05 into the lower ones, so no gap shows
                                     // between the layers.
                                     const Vector3 centre(0.45f * static_cast<float>(i - 2),
                                                          0.2f + 0.35f * static_cast<float>(i % 2), 0.0f);
                                     look.Paint(Palette::note).Box(centre, Vector3(0.8f, 0.4f, 0.6f));
                                     // The band is 0.02 higher and deeper than the notes, so it
                                     // stands out by 0.01 on each side; with equal sizes the faces
                                     // would coincide and flicker.
                                     look.Paint(Palette::noteBand).Box(centre, Vector3(0.14f, 0.42f, 0.62f));
                                 }
                                 return look;
                             }),
        Vector3(0.0f), Color::White());
    RewardedMoneyPile& money = pile.AddComponent<RewardedMoneyPile>();
    money.playerInteractionArea =
        ContentParts::PlayerArea("MoneyPileArea", pile, Vector3(0.0f), Vector3(2.0f, 2.0f, 2.0f));
    money.moneyAmountText = ContentParts::WorldLabel("MoneyPileLabel", pile, Vector3(0.0f, 1.6f, 0.0f), "",
                                                     0.5f, LevelGateColours::moneyPile);
}
