/*
 * Assembles the whole player under one root object: physics body, input, ground probe,
 * controllers, carried stack, head indicators and the first skin. Build runs top to bottom and the
 * order matters, because later steps use what earlier ones made. The stack is created under root,
 * wired to its indicators, and moved onto the skin once the skin exists. The shovel controller
 * comes last, as it needs the skin's shovel point and the shovels hanging there.
 */
#include "content/player/PlayerBuilder.h"

#include "content/player/PlayerSkins.h"
#include "content/shapes/Palette.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/framework/util/LookToCamera.h"
#include "game/gameplay/collectables/PlayerCollectableItemMagnet.h"
#include "game/gameplay/input/ClassicInputProvider.h"
#include "game/gameplay/input/ContinuousDynamicJoystickInputManager.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/player/PlayerDigController.h"
#include "game/gameplay/player/PlayerFallController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/player/PlayerShovelController.h"
#include "game/gameplay/player/PlayerSkinController.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "game/ui/hud/CollectableStackMaxIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The capsule's colour where nothing shows the character's parts.
constexpr Color bodyColour = Palette::playerShirt;

// The local offset, 1 m up and 0.4 m back, is written for the final parent, the skin's stack
// point, and not only for root, where the stack starts out.
CollectableStack& BuildStack(GameObject& root) {
    GameObject& stackObject = GameObject::Create("Stack", root.transform());
    stackObject.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -0.4f));
    CollectableStack& stack = stackObject.AddComponent<CollectableStack>();
    stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
    stack.itemSize = Vector3(0.3f, 0.2f, 0.3f);
    return stack;
}

// One line of the indicator canvas (world units), hidden until its indicator fades it in.
GameObject& IndicatorLine(GameObject& canvas, const char* name, float y, const char* text, Color colour) {
    GameObject& line = GameObject::Create(name, canvas.transform());
    RectTransform& rect = line.AddComponent<RectTransform>();
    // With both anchors on the canvas centre, sizeDelta is the line's real size and
    // anchoredPosition its distance from that centre.
    rect.anchorMin = rect.anchorMax = Vector2(0.5f, 0.5f);
    rect.sizeDelta = Vector2(1.6f, 0.4f);
    rect.anchoredPosition = Vector2(0.0f, y);
    line.AddComponent<CanvasGroup>().alpha = 0.0f;
    Text& label = line.AddComponent<Text>();
    label.text = text;
    label.fontSize = 0.35f;
    label.color = colour;
    label.raycastTarget = false;
    return line;
}

// Over the player's head: the stack's fill and, above it, the badge shown while it is full.
CollectableStackCapacityIndicator& BuildIndicators(GameObject& root, CollectableStack& stack) {
    GameObject& canvasObject = GameObject::Create("StackIndicators", root.transform());
    canvasObject.transform().SetLocalPosition(Vector3(0.0f, 2.4f, 0.0f));
    canvasObject.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    canvasObject.AddComponent<LookToCamera>();  // readable whichever way the player walks
    canvasObject.AddComponent<RectTransform>().sizeDelta = Vector2(1.6f, 0.8f);

    // Each line is 0.4 tall, so this one covers -0.42 to -0.02 and the badge at 0.26 covers 0.06
    // to 0.46. They stay 0.08 apart and can show together; moving either by more than that makes
    // them overlap.
    GameObject& fill = IndicatorLine(canvasObject, "StackCapacityText", -0.22f, "", Color::White());
    auto& capacity = fill.AddComponent<CollectableStackCapacityIndicator>();
    capacity.collectableStack = stack;
    capacity.canvasGroup = fill.GetComponent<CanvasGroup>();
    capacity.capacityIndicatorText = fill.GetComponent<Text>();

    GameObject& badge = IndicatorLine(canvasObject, "StackFullBadge", 0.26f, "FULL", Palette::warningText);
    auto& full = badge.AddComponent<CollectableStackMaxIndicator>();
    full.collectableStack = stack;
    full.canvasGroup = badge.GetComponent<CanvasGroup>();
    full.animateIndicator = true;
    // Only the fill text is returned, for the PlayerStackController to hold. The badge has its own
    // reference to the stack and needs no further wiring.
    return capacity;
}

}  // namespace

void PlayerBuilder::Build(GameObject& root) {
    // Layer names are shared by the whole program, so a name is set only where there is none yet.
    // Building another player leaves the existing names alone.
    if (LayerMask::LayerToName(PlayerLayers::player).empty())
        LayerMask::SetLayerName(PlayerLayers::player, "Player");
    if (LayerMask::LayerToName(PlayerLayers::nonWalkable).empty()) {
        LayerMask::SetLayerName(PlayerLayers::nonWalkable, "NonWalkable");
    }
    root.SetLayer(PlayerLayers::player);

    Rigidbody& body = root.AddComponent<Rigidbody>();
    // Kinematic and without gravity: the physics step does not push or drop the player, so its
    // motion has to come from code.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // Half of the 1.8 height, so the capsule reaches from y 0 to 1.8 and the root's origin lies at
    // the feet.
    capsule.SetCenter(Vector3(0.0f, 0.9f, 0.0f));
    // Disabled: the character shows its parts (under "Skin"), not its capsule.
    root.AddComponent<MeshRenderer>(Material{"MatPlayer", {}, bodyColour}).SetEnabled(false);
    root.AddComponent<PlayerCharacter>();

    root.AddComponent<ClassicInputProvider>();
    root.AddComponent<ContinuousDynamicJoystickInputManager>();
    GroundCheckController& probe = root.AddComponent<GroundCheckController>();
    // Masks hold one bit per layer: normal ground (0) gives 1, diggable ground (6) gives 64, both
    // together 65, and non-walkable (9) gives 512. The player's own layer, 10, is in none of them,
    // so the probe does not find the player's capsule. A new kind of ground needs its bit in
    // groundsLayerMask as well as in a mask of its own.
    probe.groundMaskForNormalGround = 1 << PlayerLayers::normalGround;
    probe.groundMaskForDiggableGround = 1 << PlayerLayers::diggableGround;
    probe.groundsLayerMask = (1 << PlayerLayers::normalGround) | (1 << PlayerLayers::diggableGround);
    probe.nonWalkableLayerMask = 1 << PlayerLayers::nonWalkable;
    root.AddComponent<PlayerFallController>();
    root.AddComponent<UpgradeTarget>().upgradeTargetID = "Player";
    root.AddComponent<PlayerMovementController>().rotationSpeed = 10.0f;
    root.AddComponent<PlayerDigController>();

    // The stack first: its controller and the magnet look it up when they wake.
    CollectableStack& stack = BuildStack(root);
    CollectableStackCapacityIndicator& indicator = BuildIndicators(root, stack);
    root.AddComponent<PlayerStackController>().collectableStackIndicator = indicator;
    PlayerCollectableItemMagnet& magnet = root.AddComponent<PlayerCollectableItemMagnet>();
    magnet.radius = magnetRadius;
    magnet.yOffset = magnetYOffset;

    // The first skin is worn until the saved choice is put on; the golden shovel waits in its hand.
    GameObject& skin = GameObject::Create("Skin", root.transform());
    PlayerSkins::Build(skin, SkinID::DiggerMan);
    // False keeps the local offset instead of the world position, so the stack sits at the same
    // (0, 1, -0.4) from the skin's stack point. This has to follow PlayerSkins::Build, which adds
    // the CharacterSkin that is asked for the point.
    stack.transform().SetParent(skin.GetComponent<CharacterSkin>()->CollectableStackPoint(), false);
    root.AddComponent<PlayerSkinController>().skinTemplates = PlayerSkins::All();
    PlayerShovelController& shovels = root.AddComponent<PlayerShovelController>();
    Transform* hand = skin.GetComponent<CharacterSkin>()->ShovelPoint();
    // Child 0 is the "Shovels" container, the first thing PlayerSkins::Build puts under the shovel
    // point. The golden shovel is added beside it, not inside it, so the two can be shown and
    // hidden separately. Anything new under the shovel point must come after "Shovels", or this
    // picks the wrong object.
    shovels.shovel = &hand->GetChild(0).gameObject();
    shovels.goldenShovel = PlayerSkins::BuildGoldenShovel(hand->gameObject());
}
