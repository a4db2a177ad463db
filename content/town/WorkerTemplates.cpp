/*
 * Builds the hired worker and the offered worker as templates, each from a lambda that puts
 * components and child objects on an empty root. Both start with the same body, capsule, ground
 * probe, fall controller and look, then take a planning agent; after that the hired worker gains a
 * stack, indicators and a magnet, while the offered one gets only its own movement. Helpers return
 * the component they made, so a later step can link to it or change it. The layer setup and the
 * animator graph are shared by all workers, and both are made on first use.
 */
#include "content/town/WorkerTemplates.h"

#include "content/items/ItemTemplates.h"
#include "content/player/PlayerBuilder.h"
#include "content/shapes/CharacterLook.h"
#include "content/shapes/Palette.h"
#include "game/framework/statemachine/StateController.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/workers/RewardedWorker.h"
#include "game/town/workers/RewardedWorkerMovementController.h"
#include "game/town/workers/Worker.h"
#include "game/town/workers/WorkerCharacter.h"
#include "game/town/workers/WorkerCollectableItemMagnet.h"
#include "game/town/workers/WorkerFallController.h"
#include "game/town/workers/WorkerMovementController.h"
#include "game/town/workers/WorkerPositionFixer.h"
#include "game/town/workers/WorkerStackController.h"
#include "game/ui/hud/CollectableStackCapacityIndicator.h"
#include "game/ui/hud/CollectableStackMaxIndicator.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Builds the graph that the workers' Animators share. Walking follows the "move" bool both ways,
// while falling and landing are triggers, so each fires once: "fall" leads to Fall, "land" to
// Land, and Land returns to Idle by itself.
std::shared_ptr<const AnimatorController> BuildAnimator() {
    using Mode = AnimatorConditionMode;
    auto graph = std::make_shared<AnimatorController>("Worker");
    // movementSpeed starts at 1, so Walk plays at the clip's own rate until code sets another
    // value; left at 0 the walk would stand frozen.
    graph->AddBool("move").AddFloat("movementSpeed", 1.0f).AddTrigger("fall").AddTrigger("land");
    graph->AddState("Idle", AnimationClip("Idle", 2.0f, true));
    graph->AddState("Walk", AnimationClip("Walk", 0.8f, true)).speedParameter = "movementSpeed";
    graph->AddState("Fall", AnimationClip("Fall", 1.0f, true));
    graph->AddState("Land", AnimationClip("Land", 0.3f, false));
    graph->defaultState = "Idle";
    // From any state, because the ground can give way while a worker stands, walks or is still
    // landing.
    graph->AddAnyStateTransition("Fall").When(Mode::If, "fall");
    graph->AddTransition("Fall", "Land").When(Mode::If, "land");
    // Leaves without a condition once the 0.3 second landing clip has played in full. If "move" is
    // still set by then, Idle passes straight on to Walk.
    graph->AddTransition("Land", "Idle").ExitTime(1.0f);
    graph->AddTransition("Idle", "Walk").When(Mode::If, "move");
    graph->AddTransition("Walk", "Idle").When(Mode::IfNot, "move");
    return graph;
}

// The workers' own layer, named on first use. Their bodies are moved by code and carry nothing by
// contact, so they touch neither the loose items (which would be pushed about and cost contacts every
// step) nor the diggable grounds; trigger zones still see them.
void UseWorkerLayer(GameObject& object) {
    // The layer names and the collision matrix are global, not per object, so each is checked
    // first and written just once, however many workers are built.
    constexpr int layer = WorkerTemplates::workerLayer;
    if (LayerMask::LayerToName(layer).empty()) LayerMask::SetLayerName(layer, "Worker");
    for (int other : {ItemTemplates::collectableLayer, PlayerLayers::diggableGround})
        if (!Physics::GetIgnoreLayerCollision(layer, other)) Physics::IgnoreLayerCollision(layer, other);
    object.SetLayer(layer);
}

// Body, capsule, probe, fall controller and look: what both kinds of worker stand on.
void BuildBody(GameObject& root) {
    UseWorkerLayer(root);
    Rigidbody& body = root.AddComponent<Rigidbody>();
    // Kinematic and without gravity: physics never pushes or drops the worker, so a fall has to be
    // carried out by code.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    // Clear of the ground and of the items lying on it: the body is moved by code, so touching the
    // ground would only cost contact points every physics step. Areas are tall enough to still hold it.
    CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
    // With its centre at 1.05 and half its height being 0.75, the capsule runs from 0.3 to 1.8
    // above the feet. A change to the height needs a matching change to the centre, or the gap of
    // 0.3 under it is lost.
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.5f);
    capsule.SetCenter(Vector3(0.0f, 1.05f, 0.0f));
    // Disabled: the worker shows its parts (under "Skin"), not its capsule.
    root.AddComponent<MeshRenderer>(Material{"MatWorker", {}, Palette::workerShirt}).SetEnabled(false);
    // The probe takes bit masks, while PlayerLayers holds layer numbers, hence the shifts.
    // groundsLayerMask has to stay the union of the two ground masks, so that a hit on either kind
    // of ground can be told apart afterwards.
    GroundCheckController& probe = root.AddComponent<GroundCheckController>();
    probe.groundMaskForNormalGround = 1 << PlayerLayers::normalGround;
    probe.groundMaskForDiggableGround = 1 << PlayerLayers::diggableGround;
    probe.groundsLayerMask = (1 << PlayerLayers::normalGround) | (1 << PlayerLayers::diggableGround);
    probe.nonWalkableLayerMask = 1 << PlayerLayers::nonWalkable;
    root.AddComponent<WorkerFallController>();

    // The look sits on a child, so the Animator and the body parts are kept apart from the root
    // that the movement code drives. The child gets the layer by itself, as UseWorkerLayer sets it
    // on the root alone.
    GameObject& skin = GameObject::Create("Skin", root.transform());
    skin.SetLayer(WorkerTemplates::workerLayer);
    skin.AddComponent<Animator>().SetController(WorkerTemplates::WorkerAnimator());
    CharacterLook::Build(skin, Palette::workerShirt, Palette::workerTrousers);
}

// The agent only works out paths: with both updates off it never writes to the transform, which
// leaves the movement controller as the one that moves and turns the worker. Turning either on
// would make the two fight over the root. The agent is returned so that the offered worker can
// switch it off.
NavMeshAgent& BuildAgent(GameObject& root) {
    NavMeshAgent& agent = root.AddComponent<NavMeshAgent>();
    agent.updatePosition = false;
    agent.updateRotation = false;
    agent.stoppingDistance = WorkerTemplates::agentStoppingDistance;
    agent.radius = WorkerTemplates::agentRadius;
    agent.acceleration = 12.0f;
    return agent;
}

CollectableStack& BuildStack(GameObject& root) {
    GameObject& stackObject = GameObject::Create("Stack", root.transform());
    // On the back: a metre up and 0.4 behind the root's centre, clear of the capsule's radius of
    // 0.3.
    stackObject.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -0.4f));
    CollectableStack& stack = stackObject.AddComponent<CollectableStack>();
    stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
    stack.itemSize = Vector3(0.3f, 0.2f, 0.3f);
    return stack;
}

// Makes one centred text line on the canvas. Its group starts at alpha 0, so nothing shows over a
// new worker until an indicator raises it, and the text takes no raycasts, so it can't block a
// click meant for something behind it.
GameObject& IndicatorLine(GameObject& canvas, const char* name, float y, const char* text, Color colour) {
    GameObject& line = GameObject::Create(name, canvas.transform());
    RectTransform& rect = line.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = Vector2(0.5f, 0.5f);
    rect.sizeDelta = Vector2(1.6f, 0.4f);
    rect.anchoredPosition = Vector2(0.0f, y);
    line.AddComponent<CanvasGroup>().alpha = 0.0f;
    Text& label = line.AddComponent<Text>();
    label.text = text;
    label.fontSize = 0.3f;
    label.color = colour;
    label.raycastTarget = false;
    return line;
}

// Links each indicator in two directions: the indicator reads the stack, and the stack controller
// holds the indicator. Both the stack and the controller must therefore exist before this is
// called.
void BuildIndicators(GameObject& root, CollectableStack& stack, WorkerStackController& controller) {
    GameObject& canvasObject = GameObject::Create("StackIndicators", root.transform());
    canvasObject.transform().SetLocalPosition(Vector3(0.0f, 2.3f, 0.0f));
    // No LookToCamera: a world-space text is drawn facing the camera, and a canvas turned every frame
    // would make every worker's next ground probe resync the physics world.
    canvasObject.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    canvasObject.AddComponent<RectTransform>().sizeDelta = Vector2(1.6f, 0.8f);

    // The lines are 0.4 high and sit at -0.22 and 0.22, so the count fills -0.42 to -0.02 and the
    // badge 0.02 to 0.42. They never overlap, even when both are visible. The count starts empty,
    // the badge with its fixed word.
    GameObject& fill = IndicatorLine(canvasObject, "StackCapacityText", -0.22f, "", Color::White());
    auto& capacity = fill.AddComponent<CollectableStackCapacityIndicator>();
    capacity.collectableStack = stack;
    capacity.canvasGroup = fill.GetComponent<CanvasGroup>();
    capacity.capacityIndicatorText = fill.GetComponent<Text>();
    controller.collectableStackIndicator = capacity;

    GameObject& badge = IndicatorLine(canvasObject, "StackFullBadge", 0.22f, "FULL", Palette::warningText);
    auto& full = badge.AddComponent<CollectableStackMaxIndicator>();
    full.collectableStack = stack;
    full.canvasGroup = badge.GetComponent<CanvasGroup>();
    full.animateIndicator = true;
    controller.collectableStackMaxIndicator = full;
}

}  // namespace

// The graph is built on the first call and kept for the whole run. It is handed out as const
// because every worker's Animator points at the same one, so a change to it would reach them all.
std::shared_ptr<const AnimatorController> WorkerTemplates::WorkerAnimator() {
    static const std::shared_ptr<const AnimatorController> animator = BuildAnimator();
    return animator;
}

Template WorkerTemplates::Worker() {
    return Template("Worker", [](GameObject& root) {
        BuildBody(root);
        root.AddComponent<WorkerCharacter>();
        root.AddComponent<UpgradeTarget>().upgradeTargetID = "Worker";
        BuildAgent(root);
        // The agent is added before the components that follow its path.
        root.AddComponent<WorkerMovementController>().rotationSpeed = 10.0f;
        root.AddComponent<WorkerPositionFixer>();
        root.AddComponent<StateController>();
        // The stack first: its controller and the magnet look it up when they wake.
        CollectableStack& stack = BuildStack(root);
        WorkerStackController& stackController = root.AddComponent<WorkerStackController>();
        BuildIndicators(root, stack, stackController);
        WorkerCollectableItemMagnet& magnet = root.AddComponent<WorkerCollectableItemMagnet>();
        magnet.radius = magnetRadius;
        magnet.yOffset = magnetYOffset;
        // The leading colons are needed: inside this class, plain Worker means the template
        // function of that name, not the component.
        root.AddComponent<::Worker>();
    });
}

Template WorkerTemplates::RewardedWorker() {
    return Template("RewardedWorker", [](GameObject& root) {
        BuildBody(root);
        // Added but switched off, so the agent takes no part in navigation while the offered
        // worker is set up. It has the same settings as a hired worker's agent.
        BuildAgent(root).SetEnabled(false);
        auto& movement = root.AddComponent<RewardedWorkerMovementController>();
        // The speed is set here because this worker carries no UpgradeTarget.
        movement.moveSpeed = rewardedMoveSpeed;
        movement.rotationSpeed = 10.0f;
        root.AddComponent<::RewardedWorker>();
    });
}
