/*
 * Builds the objects the power-ups need in the world and on screen: the registered templates, the
 * controller, a remote stage of preview models with its own camera, the offer pads and the HUD's
 * timer row. A PowerUpID ties the templates, models and pads together, so an id has to mean the
 * same power-up in each of them. The stage is made in one pass: it is put to sleep, the four model
 * functions hang their shapes under it, the camera and the render controller follow, and then it
 * wakes. OfferPad and TimerRowTemplate don't touch the stage; each wires its own component to the
 * parts it has just made.
 */
#include "content/powerups/PowerUpContent.h"

#include <array>

#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "content/shapes/UiLook.h"
#include "content/town/ContentParts.h"
#include "game/gameplay/powerups/PowerUpPanelActivator.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/hud/PowerUpInfoHolder.h"
#include "game/ui/offers/PowerUpItemRenderController.h"
#include "game/ui/offers/PowerUpRenderItem.h"
#include "game/ui/offers/SiftingProcessingSpeedRenderItemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

struct PowerUpObject {
    const char* templateName;
    PowerUpID id;
};

// The names are lookup keys shared with the power-up tuning, so a rename here has to be made there
// too. The array's size is written out: a fifth power-up needs the 4 raised as well as a new row.
constexpr std::array<PowerUpObject, 4> powerUpObjects{{
    {"PowerUpDigPower", PowerUpID::DigPower},
    {"PowerUpWorker", PowerUpID::Worker},
    {"PowerUpSiftingSpeed", PowerUpID::SiftingBuildingProcessingSpeed},
    {"PowerUpDynamite", PowerUpID::Dynamite},
}};

// Makes the tagged, still shapeless root of one preview model. It sets no position, so all the
// models share the stage's origin and would overlap if more than one were shown; the id on the
// render item tells them apart.
GameObject& Model(GameObject& stage, const char* name, PowerUpID id) {
    GameObject& model = GameObject::Create(name, stage.transform());
    model.AddComponent<PowerUpRenderItem>().powerUpID = id;
    return model;
}

void GoldenShovel(GameObject& stage) {
    GameObject& model = Model(stage, "DigPowerPreview", PowerUpID::DigPower);
    // The tilt is on the model's root and not in the shape, which keeps the measurements below
    // upright and centred on x = 0.
    model.transform().SetLocalRotation(Math::Euler(0.0f, 0.0f, -30.0f));
    ShapePart("Shovel", model,
              ShapeBuilder::Shared("PreviewGoldenShovel",
                                   [] {
                                       ShapeBuilder shovel;
                                       // The cylinder is given by its lower end: the handle runs
                                       // from y = -0.2 up to 1.2. The blade spans -0.75 to -0.15
                                       // and so overlaps the handle's foot, and the grip centred
                                       // at 1.22 closes its top.
                                       shovel.Paint(Palette::shovelHandle)
                                           .Cylinder(Vector3(0.0f, -0.2f, 0.0f), 0.06f, 1.4f);
                                       shovel.Paint(Palette::goldenShovel)
                                           .Box(Vector3(0.0f, -0.45f, 0.0f), Vector3(0.5f, 0.6f, 0.06f))
                                           .Box(Vector3(0.0f, 1.22f, 0.0f), Vector3(0.34f, 0.08f, 0.08f));
                                       return shovel;
                                   }),
              Vector3(0.0f), Color::White());
}

void Helper(GameObject& stage) {
    GameObject& model = Model(stage, "WorkerPreview", PowerUpID::Worker);
    ShapePart("Helper", model,
              ShapeBuilder::Shared("PreviewHelper",
                                   [] {
                                       ShapeBuilder helper;
                                       // Neighbouring parts overlap a little so that no gap shows:
                                       // the legs end at y = -0.55 + 0.3 = -0.25, while the shirt
                                       // starts at 0.05 - 0.325 = -0.275. Move one and the other
                                       // has to follow.
                                       helper.Paint(Palette::workerTrousers)
                                           .Box(Vector3(-0.14f, -0.55f, 0.0f), Vector3(0.2f, 0.6f, 0.22f))
                                           .Box(Vector3(0.14f, -0.55f, 0.0f), Vector3(0.2f, 0.6f, 0.22f));
                                       helper.Paint(Palette::workerShirt)
                                           .Box(Vector3(0.0f, 0.05f, 0.0f), Vector3(0.56f, 0.65f, 0.3f));
                                       helper.Paint(Palette::skin).Sphere(Vector3(0.0f, 0.6f, 0.0f), 0.22f);
                                       helper.Paint(Palette::helmet)
                                           .Cone(Vector3(0.0f, 0.72f, 0.0f), 0.26f, 0.18f, 0.14f);
                                       return helper;
                                   }),
              Vector3(0.0f), Color::White());
}

void ShakingTank(GameObject& stage) {
    GameObject& model = Model(stage, "SiftingSpeedPreview", PowerUpID::SiftingBuildingProcessingSpeed);
    // The tank is a child of its own because it is the part that shakes: the shaker sits on the
    // model and is handed only this transform, so the model's root can stay still.
    GameObject& tank = GameObject::Create("Tank", model.transform());
    Rigidbody& body = tank.AddComponent<Rigidbody>();
    // Kinematic and without gravity, so the simulation neither drops the tank nor pushes it off
    // the stage.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    ShapePart("TankLook", tank,
              ShapeBuilder::Shared("PreviewTank",
                                   [] {
                                       ShapeBuilder look;
                                       // The tank rises from y = -0.5 by 0.9 to a rim at 0.4. The
                                       // soil slab spans 0.34 to 0.42, so it shows 0.02 above the
                                       // rim, and at 0.85 wide it stays inside the 1.0 opening.
                                       look.Paint(Palette::siftingTank)
                                           .TaperedBox(Vector3(0.0f, -0.5f, 0.0f), Vector2(0.6f, 0.6f),
                                                       Vector2(1.0f, 1.0f), 0.9f);
                                       look.Paint(Palette::soil).Box(Vector3(0.0f, 0.38f, 0.0f),
                                                                     Vector3(0.85f, 0.08f, 0.85f));
                                       return look;
                                   }),
              Vector3(0.0f), Color::White(), Vector3(0.0f, 45.0f, 0.0f));
    SiftingProcessingSpeedRenderItemController& shaker =
        model.AddComponent<SiftingProcessingSpeedRenderItemController>();
    shaker.tankTransform = tank.transform();
    shaker.shakeSpeed = 30.0f;
}

void Dynamite(GameObject& stage) {
    GameObject& model = Model(stage, "DynamitePreview", PowerUpID::Dynamite);
    ShapePart("Sticks", model,
              ShapeBuilder::Shared("PreviewDynamite",
                                   [] {
                                       ShapeBuilder sticks;
                                       sticks.Paint(Palette::dynamiteStation);
                                       // With a radius of 0.1 and a spacing of 0.2 the sticks just
                                       // touch, together covering x = -0.3 to 0.3. The band below
                                       // is 0.66 wide and 0.24 deep, so it stands slightly proud
                                       // of them on every side.
                                       for (float x : {-0.2f, 0.0f, 0.2f})
                                           sticks.Cylinder(Vector3(x, -0.5f, 0.0f), 0.1f, 1.0f);
                                       sticks.Paint(Palette::wheels)
                                           .Box(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.66f, 0.12f, 0.24f))
                                           .Cylinder(Vector3(0.0f, 0.5f, 0.0f), 0.02f, 0.3f);
                                       return sticks;
                                   }),
              Vector3(0.0f), Color::White(), Vector3(0.0f, 0.0f, 15.0f));
}

}  // namespace

void PowerUpContent::RegisterTemplates() {
    // All the templates get the same component type; only the id written into it differs. It is
    // captured by value, so each builder carries its own id however late it runs.
    for (const PowerUpObject& entry : powerUpObjects) {
        const PowerUpID id = entry.id;
        TemplateRegistry::Register(Template(entry.templateName, [id](GameObject& root) {
            root.AddComponent<DigPowerPowerUp>().powerUpID = id;
        }));
    }
}

void PowerUpContent::CreateController() {
    GameObject::Create("PowerUpsController").AddComponent<PowerUpsController>();
}

Camera& PowerUpContent::CreatePreviewStage() {
    // Built asleep, so every component wakes with its fields set.
    GameObject& stage = GameObject::Create("PowerUpPreviewStage");
    stage.SetActive(false);
    // The models and the camera are placed relative to the stage, so moving the stage moves the
    // whole set without changing the picture's framing.
    stage.transform().SetPosition(previewStagePosition);
    GoldenShovel(stage);
    Helper(stage);
    ShakingTank(stage);
    Dynamite(stage);

    GameObject& cameraObject = GameObject::Create("PowerUpPreviewCamera", stage.transform());
    // From the side the light comes from, a little above: what it shows is in the light.
    cameraObject.transform().SetLocalPosition(Vector3(0.0f, 1.1f, 3.0f));
    // Turned half round to face the models and tipped down to aim at them: over the 3 units to the
    // stage's origin the view drops 3 * tan(20°), about 1.09, which almost cancels the camera's
    // height of 1.1.
    cameraObject.transform().SetLocalRotation(Math::Euler(20.0f, 180.0f, 0.0f));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 40.0f;
    // The origin is about 3.2 units from the camera, well within this range. A model much larger
    // or further off would need the planes checked again.
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 12.0f;
    camera.backgroundColor = Palette::previewBackdrop;

    // Added after the models and the camera and before the stage wakes, so when the controller
    // starts the objects it works with are already under the stage.
    PowerUpItemRenderController& controller = stage.AddComponent<PowerUpItemRenderController>();
    controller.renderCamera = cameraObject;
    stage.SetActive(true);
    return camera;
}

PowerUpPanelActivator& PowerUpContent::OfferPad(GameObject& pad, PowerUpID powerUpID, SpecialOfferType offerType,
                                                Panel::Type panelType) {
    constexpr Vector3 areaSize(2.0f, 2.0f, 2.0f);
    PlayerInteractionArea& area = ContentParts::PlayerArea("OfferPadArea", pad, Vector3(0.0f), areaSize);

    // The fill: a bar lying on the floor along the pad's front edge, filling from the left.
    GameObject& bar = ContentParts::Child("OfferPadFill", pad, Vector3(0.0f, 0.03f, -areaSize.z * 0.5f - 0.3f));
    // A canvas rectangle stands upright by default. The quarter turn about x lays it flat, so its
    // height of 0.3 becomes depth along z.
    bar.transform().SetLocalRotation(Math::Euler(90.0f, 0.0f, 0.0f));
    bar.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    bar.AddComponent<RectTransform>().sizeDelta = Vector2(areaSize.x, 0.3f);
    Image& fill = bar.AddComponent<Image>();
    fill.color = Palette::powerUpPad;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;

    // The area and the fill go to the same activator, so the bar in front of a pad belongs to the
    // player's stay on that pad. The pad must not already carry an activator, since each call adds
    // another along with a new area and bar.
    PowerUpPanelActivator& activator = pad.AddComponent<PowerUpPanelActivator>();
    activator.powerUpID = powerUpID;
    activator.offerType = offerType;
    activator.offerPanelType = panelType;
    activator.playerInteractionArea = area;
    activator.fillerImage = fill;
    activator.waitingDurationForPanelActivation = 1.5f;
    return activator;
}

Template PowerUpContent::TimerRowTemplate() {
    return Template("PowerUpInfoHolder", [](GameObject& root) {
        constexpr Vector2 size(240.0f, 72.0f);
        UiLook::Place(root, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.0f), size);
        PowerUpInfoHolder& holder = root.AddComponent<PowerUpInfoHolder>();

        // Everything visible hangs under Items and not under the root, so the holder can move the
        // content through this rectangle while the row keeps its place.
        GameObject& items = GameObject::Create("Items", root.transform());
        // Laid from the row's bottom left, hanging from its own top: (0, height) covers the row.
        holder.powerUpInfoHolderItemsRect =
            UiLook::Place(items, Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(0.0f, size.y), size);
        Image& back = items.AddComponent<Image>();
        back.sprite = "PowerUpRowBackground";
        back.color = Palette::panel;
        back.raycastTarget = false;

        GameObject& icon = GameObject::Create("Icon", items.transform());
        // The icon is placed by its centre, 40 from the left: 56 wide, it covers x = 12 to 68 and
        // leaves 8 above and below in the 72 high row.
        UiLook::Place(icon, Vector2(0.0f, 0.5f), Vector2(0.5f, 0.5f), Vector2(40.0f, 0.0f), Vector2(56.0f, 56.0f));
        Image& iconImage = icon.AddComponent<Image>();
        iconImage.color = Palette::powerUpPad;
        iconImage.raycastTarget = false;
        holder.powerUpIconImage = iconImage;

        GameObject& time = GameObject::Create("RemainingDurationText", items.transform());
        // The text is placed by its left edge at 80, which is 12 past the icon, and ends at 230,
        // 10 short of the row's right edge. A wider text needs a wider row.
        UiLook::Place(time, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(80.0f, 0.0f), Vector2(150.0f, 64.0f));
        Text& text = time.AddComponent<Text>();
        text.text = "00:00";
        text.fontSize = 44.0f;
        text.color = Palette::panelText;
        text.raycastTarget = false;
        holder.remainingDurationText = text;
    });
}
