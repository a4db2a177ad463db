#include "content/player/PlayerBuilder.h"

#include "content/player/PlayerAnimatorControllers.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/input/ClassicInputProvider.h"
#include "game/gameplay/input/ContinuousDynamicJoystickInputManager.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/gameplay/player/PlayerAnimatorEventTransmitter.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/player/PlayerDigController.h"
#include "game/gameplay/player/PlayerFallController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

void PlayerBuilder::Build(GameObject& root) {
    if (LayerMask::LayerToName(PlayerLayers::player).empty())
        LayerMask::SetLayerName(PlayerLayers::player, "Player");
    if (LayerMask::LayerToName(PlayerLayers::nonWalkable).empty()) {
        LayerMask::SetLayerName(PlayerLayers::nonWalkable, "NonWalkable");
    }
    root.SetLayer(PlayerLayers::player);

    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter(Vector3(0.0f, 0.9f, 0.0f));
    root.AddComponent<PlayerCharacter>();

    root.AddComponent<ClassicInputProvider>();
    root.AddComponent<ContinuousDynamicJoystickInputManager>();
    GroundCheckController& probe = root.AddComponent<GroundCheckController>();
    probe.groundMaskForNormalGround = 1 << PlayerLayers::normalGround;
    probe.groundMaskForDiggableGround = 1 << PlayerLayers::diggableGround;
    probe.groundsLayerMask = (1 << PlayerLayers::normalGround) | (1 << PlayerLayers::diggableGround);
    probe.nonWalkableLayerMask = 1 << PlayerLayers::nonWalkable;
    root.AddComponent<PlayerFallController>();
    root.AddComponent<UpgradeTarget>().upgradeTargetID = "Player";
    root.AddComponent<PlayerMovementController>().rotationSpeed = 10.0f;
    root.AddComponent<PlayerDigController>();

    GameObject& skin = GameObject::Create("Skin", root.transform());
    skin.SetLayer(PlayerLayers::player);
    skin.AddComponent<CharacterSkin>();
    skin.AddComponent<Animator>().SetController(PlayerAnimatorControllers::Player());
    skin.AddComponent<PlayerAnimatorEventTransmitter>();
}
