/*
 * Turns a treasure ID into everything the game needs of it: a price, a colour, a size, a template
 * to dig up and a smaller replica for display. Both templates draw their mesh from the same shape
 * code, at scale 1 or at the replica's scale, and ModelSize ties the parts together: it sets the
 * collider, the underground size, the fallback shape and the height at which a replica stands. The
 * treasure also gets a trigger zone and a panel, which are linked to its Treasure component during
 * the build. Registry pairs both templates for each ID except None.
 */
#include "content/treasures/TreasureTemplates.h"

#include <cmath>
#include <string>

#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/Treasure.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "game/town/museum/TreasureReplica.h"
#include "game/ui/hud/TreasureCanvas.h"
#include "game/ui/hud/TreasurePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Used both for the replica's mesh and for its lift off the slot; the two must agree, or the model
// would float or sink.
constexpr float replicaScale = 0.6f;
constexpr Color freeColour = Palette::button;
constexpr Color payColour = Palette::buttonPay;
constexpr Color greyedColour = Palette::buttonGreyed;
constexpr Color watchColour = Palette::buttonWatch;

// The name goes into template, mesh and material names, so each ID needs its own. An ID without a
// name falls back to "Treasure".
std::string Name(TreasureID id) {
    return std::string(NameOf(id).value_or("Treasure"));
}

// A treasure's shape, inside its model size centred on the origin, s times as large. Unpainted: it
// shows its material's colour.
ShapeBuilder TreasureShape(TreasureID id, float s) {
    // Scales positions and box sizes together. Radii, heights and tapered sizes don't pass through
    // it and need their own factor s; a missed one would leave that part full size on the replica.
    const auto at = [s](float x, float y, float z) { return Vector3(x, y, z) * s; };
    ShapeBuilder look;
    // Cones, cylinders and tapered boxes are placed by the centre of their base and grow upward,
    // while boxes and spheres are placed by their middle. A cone takes its bottom radius before
    // its top radius, so a top radius of 0 gives a point.
    switch (id) {
        case TreasureID::YellowAmphora:
            // Stacked to fill the model height of 0.7: the belly widens from -0.35 to -0.05,
            // narrows up to 0.25, and the neck ends at 0.35. The box is a handle on one side.
            look.Cone(at(0, -0.35f, 0), 0.08f * s, 0.17f * s, 0.3f * s)
                .Cone(at(0, -0.05f, 0), 0.17f * s, 0.06f * s, 0.3f * s)
                .Cylinder(at(0, 0.25f, 0), 0.06f * s, 0.1f * s)
                .Box(at(0.12f, 0.2f, 0), at(0.04f, 0.18f, 0.04f));
            break;
        case TreasureID::Totem:
            look.Box(at(0, -0.2f, 0), at(0.28f, 0.3f, 0.28f))
                .Box(at(0, 0.1f, 0), at(0.32f, 0.3f, 0.32f))
                .Box(at(0, 0.3f, 0), at(0.35f, 0.1f, 0.2f));
            break;
        case TreasureID::RomePillar:
            // The shaft starts on top of the lower slab at -0.29 and, being 0.58 high, ends at
            // 0.29, right under the upper slab.
            look.Box(at(0, -0.32f, 0), at(0.35f, 0.06f, 0.35f))
                .Cylinder(at(0, -0.29f, 0), 0.12f * s, 0.58f * s)
                .Box(at(0, 0.32f, 0), at(0.35f, 0.06f, 0.35f));
            break;
        case TreasureID::Sword:
            // The blade runs from -0.2 to 0.4, and the grip from -0.4 to -0.22, where the guard
            // begins.
            look.Box(at(0, 0.1f, 0), at(0.06f, 0.6f, 0.02f))
                .Box(at(0, -0.2f, 0), at(0.15f, 0.04f, 0.06f))
                .Cylinder(at(0, -0.4f, 0), 0.025f * s, 0.18f * s, Vector3(0.0f), 8);
            break;
        case TreasureID::Shield:
            // Turned 90 degrees about X, the cylinder lies along Z, so the disc faces forward and
            // its thickness runs from -0.05 to 0.05.
            look.Cylinder(at(0, 0, -0.05f), 0.25f * s, 0.1f * s, Vector3(90.0f, 0.0f, 0.0f))
                .Sphere(at(0, 0, 0.04f), 0.07f * s);
            break;
        case TreasureID::SeaShell:
            look.TaperedBox(at(0, -0.25f, 0), Vector2(0.12f, 0.08f) * s, Vector2(0.6f, 0.14f) * s, 0.5f * s);
            break;
        case TreasureID::PlagueMask:
            look.Sphere(at(0, 0.02f, -0.05f), 0.17f * s)
                .Cone(at(0, -0.02f, 0.08f), 0.09f * s, 0.0f, 0.14f * s, Vector3(60.0f, 0.0f, 0.0f));
            break;
        case TreasureID::DragonSkull:
            look.Box(at(0, -0.05f, 0), at(0.3f, 0.25f, 0.35f))
                .Cone(at(-0.1f, 0.07f, -0.05f), 0.05f * s, 0.0f, 0.14f * s, Vector3(-30.0f, 0.0f, 0.0f))
                .Cone(at(0.1f, 0.07f, -0.05f), 0.05f * s, 0.0f, 0.14f * s, Vector3(-30.0f, 0.0f, 0.0f));
            break;
        case TreasureID::HumanBust1:
            look.TaperedBox(at(0, -0.225f, 0), Vector2(0.45f, 0.25f) * s, Vector2(0.3f, 0.18f) * s, 0.2f * s)
                .Sphere(at(0, 0.08f, 0), 0.13f * s);
            break;
        case TreasureID::WarHorn:
            look.Cone(at(-0.2f, 0, 0), 0.03f * s, 0.14f * s, 0.4f * s, Vector3(0.0f, 0.0f, 75.0f));
            break;
        case TreasureID::RomanHelmet:
            look.Cylinder(at(0, -0.2f, 0), 0.2f * s, 0.15f * s)
                .Sphere(at(0, -0.05f, 0), 0.2f * s)
                .Box(at(0, 0.12f, 0), at(0.05f, 0.14f, 0.35f));
            break;
        case TreasureID::DivingHelmet:
            look.Cylinder(at(0, -0.225f, 0), 0.2f * s, 0.06f * s)
                .Sphere(at(0, -0.0f, 0), 0.2f * s)
                .Cylinder(at(0, 0, 0.12f), 0.09f * s, 0.1f * s, Vector3(90.0f, 0.0f, 0.0f));
            break;
        case TreasureID::WitchHat:
            // The cone starts at -0.2, just below the brim's top at -0.195, so no gap shows
            // between them.
            look.Cylinder(at(0, -0.225f, 0), 0.24f * s, 0.03f * s)
                .Cone(at(0, -0.2f, 0), 0.13f * s, 0.0f, 0.42f * s);
            break;
        case TreasureID::Crown:
            look.Cylinder(at(0, -0.2f, 0), 0.2f * s, 0.18f * s);
            // Five points, 72 degrees apart, on a circle of radius 0.17. They start at -0.02,
            // which is the top of the band (-0.2 plus 0.18). The first has turn 0 and stands at
            // the front, at z 0.17.
            for (int i = 0; i < 5; ++i) {
                const float turn = glm::radians(72.0f * static_cast<float>(i));
                look.Cone(at(0.17f * std::sin(turn), -0.02f, 0.17f * std::cos(turn)), 0.05f * s, 0.0f,
                          0.16f * s, Vector3(0.0f), 6);
            }
            break;
        case TreasureID::Ufo:
            // Two cones meet at their wide ends, at height -0.04 and radius 0.24, to form the rim
            // of the saucer; the sphere is the dome.
            look.Cone(at(0, -0.12f, 0), 0.1f * s, 0.24f * s, 0.08f * s)
                .Cone(at(0, -0.04f, 0), 0.24f * s, 0.1f * s, 0.06f * s)
                .Sphere(at(0, 0.04f, 0), 0.1f * s);
            break;
        case TreasureID::None:
            break;
    }
    // None, or an ID added to the enum without a shape here, becomes a plain box of its model
    // size, so the mesh is never empty.
    if (look.empty()) look.Box(Vector3(0.0f), TreasureTemplates::ModelSize(id) * s);
    return look;
}

// The model on object itself: on the treasure its box collider covers it, and the window draws the shape
// instead of the box.
void AddModel(GameObject& object, TreasureID id, float scale) {
    const std::string name = Name(id);
    // The key holds the name and whether the scale is 1, but not the scale itself. That is enough
    // for the two scales in use; a third would need a key of its own, or it would share the
    // replica's mesh.
    object.AddComponent<MeshFilter>().SetSharedMesh(
        ShapeBuilder::Shared("Treasure" + name + (scale == 1.0f ? "" : "Replica"),
                             [id, scale] { return TreasureShape(id, scale); }));
    object.AddComponent<MeshRenderer>(Material{"MatTreasure" + name, {}, TreasureTemplates::Colour(id)});
}

// Both anchors are at the parent's centre, so position is the offset from there and size is the
// full size, whatever the parent measures.
RectTransform& Rect(GameObject& object, Vector2 position, Vector2 size) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = Vector2(0.5f, 0.5f);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// The text takes no raycasts, so a click on a caption or a price reaches the button beneath it.
Text& Label(GameObject& parent, const char* name, const std::string& text, Vector2 position) {
    GameObject& object = GameObject::Create(name, parent.transform());
    Rect(object, position, Vector2(0.9f, 0.3f));
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = 0.22f;
    label.raycastTarget = false;
    return label;
}

// A button of the panel (world units), its caption above its price line when it has one.
Button& PanelButton(GameObject& panel, const char* name, Vector2 position, Color colour,
                    const char* caption) {
    GameObject& object = GameObject::Create(name, panel.transform());
    Rect(object, position, Vector2(1.0f, 0.6f));
    object.AddComponent<Image>().color = colour;
    Button& button = object.AddComponent<Button>();
    // Raised by 0.12 to leave the lower half for a price, which BuildPanel puts at -0.14.
    Label(object, "Caption", caption, Vector2(0.0f, 0.12f));
    return button;
}

void BuildPanel(GameObject& root, Treasure& treasure) {
    GameObject& object = GameObject::Create("TreasurePanel", root.transform());
    object.transform().SetLocalPosition(Vector3(0.0f, TreasureCanvas::heightAboveParent, 0.0f));
    object.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    object.AddComponent<RectTransform>().sizeDelta = Vector2(2.2f, 0.8f);
    object.AddComponent<TreasureCanvas>();
    TreasurePanel& panel = object.AddComponent<TreasurePanel>();

    // The free button alone, or the pay button (or its greyed-out twin) beside the watch button.
    panel.sendToMuseumFreeButton = PanelButton(object, "FreeButton", Vector2(0.0f, 0.0f), freeColour, "FREE");
    Button& pay = PanelButton(object, "MoneyButton", Vector2(-0.55f, 0.0f), payColour, "SEND");
    panel.sendToMuseumWithMoneyButton = pay;
    // Empty at build time, and so is its greyed twin: both texts are handed to the panel, since
    // the amount is not known here.
    panel.priceText = Label(pay.gameObject(), "Price", "", Vector2(0.0f, -0.14f));
    Button& greyed = PanelButton(object, "MoneyButtonGrayedOut", Vector2(-0.55f, 0.0f), greyedColour, "SEND");
    panel.sendToMuseumWithMoneyButtonGrayedOut = greyed;
    panel.priceTextGrayedOut = Label(greyed.gameObject(), "Price", "", Vector2(0.0f, -0.14f));
    panel.sendToMuseumWithRewardedButton =
        PanelButton(object, "WatchButton", Vector2(0.55f, 0.0f), watchColour, "WATCH");
    treasure.treasurePanel = panel;
}

}  // namespace

int TreasureTemplates::SendPrice(TreasureID id) {
    // Later treasures of the list are the rarer finds.
    return 100 + 50 * static_cast<int>(id);
}

Color TreasureTemplates::Colour(TreasureID id) {
    return Palette::Treasure(id);
}

// Full width, height and depth in metres, at scale 1. TreasureShape has to be kept in step by
// hand, as the collider uses this size and not the mesh.
Vector3 TreasureTemplates::ModelSize(TreasureID id) {
    switch (id) {
        case TreasureID::YellowAmphora:
        case TreasureID::Totem:
        case TreasureID::RomePillar:
            return {0.35f, 0.7f, 0.35f};  // tall
        case TreasureID::Sword:
            return {0.15f, 0.8f, 0.1f};
        case TreasureID::Shield:
        case TreasureID::SeaShell:
            return {0.6f, 0.5f, 0.15f};  // flat
        default:
            return {0.5f, 0.45f, 0.45f};
    }
}

Template TreasureTemplates::Treasure(TreasureID id) {
    // The ID is captured by value, because the lambda runs when the template is built, after this
    // call has returned.
    return Template("Treasure" + Name(id), [id](GameObject& root) {
        if (LayerMask::LayerToName(treasureLayer).empty()) LayerMask::SetLayerName(treasureLayer, "Treasure");
        root.SetLayer(treasureLayer);
        const Vector3 size = ModelSize(id);
        root.AddComponent<BoxCollider>().SetSize(size);
        // Kinematic, so the treasure stays where the level puts it when the ground around it is
        // dug away.
        root.AddComponent<Rigidbody>().SetIsKinematic(true);
        root.AddComponent<SavableObject>();
        root.AddComponent<UndergroundObject2>().size = size;
        AddModel(root, id, 1.0f);

        // The trigger needs an object of its own so that the root's solid box stays separate. It
        // is centred on the treasure and reaches 1.75 to each side and 1.25 up and down.
        GameObject& zone = GameObject::Create("PanelZone", root.transform());
        zone.SetLayer(treasureLayer);
        BoxCollider& trigger = zone.AddComponent<BoxCollider>();
        trigger.SetSize(Vector3(zoneSize, 2.5f, zoneSize));
        trigger.SetIsTrigger(true);

        ::Treasure& treasure = root.AddComponent<::Treasure>();
        treasure.treasureID = id;
        treasure.sendToMuseumPrice = SendPrice(id);
        treasure.triggerCollider = trigger;
        // Comes after the Treasure component, which receives the finished panel.
        BuildPanel(root, treasure);
    });
}

Template TreasureTemplates::Replica(TreasureID id) {
    return Template("Replica" + Name(id), [id](GameObject& root) {
        root.AddComponent<TreasureReplica>().treasureID = id;
        // The model stands on the slot, not half in the table.
        GameObject& model = GameObject::Create("Model", root.transform());
        // The shape is centred on its origin, so it is raised by half its scaled height. For the
        // amphora that is 0.5 * 0.7 * 0.6 = 0.21, which puts its lowest point, at -0.35 * 0.6 =
        // -0.21, exactly on the slot.
        model.transform().SetLocalPosition(Vector3(0.0f, 0.5f * ModelSize(id).y * replicaScale, 0.0f));
        AddModel(model, id, replicaScale);
    });
}

std::vector<TreasureAndTreasureReplicaEntry> TreasureTemplates::Registry() {
    std::vector<TreasureAndTreasureReplicaEntry> rows;
    // Walks the enum's own name table, so a newly named treasure gets its row without a change
    // here.
    for (const auto& member : EnumNames<TreasureID>::members) {
        if (member.value == TreasureID::None) continue;
        rows.push_back({member.value, Treasure(member.value), Replica(member.value)});
    }
    return rows;
}
