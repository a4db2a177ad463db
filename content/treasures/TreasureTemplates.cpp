#include "content/treasures/TreasureTemplates.h"

#include <string>

#include "content/shapes/BoxMesh.h"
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

constexpr float replicaScale = 0.6f;
constexpr Color freeColour{0.25f, 0.70f, 0.35f};
constexpr Color payColour{0.95f, 0.75f, 0.20f};
constexpr Color greyedColour{0.55f, 0.55f, 0.55f};
constexpr Color watchColour{0.30f, 0.55f, 0.90f};

std::string Name(TreasureID id) {
    return std::string(NameOf(id).value_or("Treasure"));
}

// The model on object itself: on the treasure it is also what its box collider covers, so the window
// draws the one shape.
void AddModel(GameObject& object, TreasureID id, float scale) {
    const std::string name = Name(id);
    object.AddComponent<MeshFilter>().SetSharedMesh(BoxMesh(name, TreasureTemplates::ModelSize(id) * scale));
    object.AddComponent<MeshRenderer>(Material{"MatTreasure" + name, {}, TreasureTemplates::Colour(id)});
}

RectTransform& Rect(GameObject& object, Vector2 position, Vector2 size) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = Vector2(0.5f, 0.5f);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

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
    switch (id) {
        case TreasureID::YellowAmphora:
            return {0.95f, 0.80f, 0.25f};
        case TreasureID::PlagueMask:
            return {0.92f, 0.90f, 0.82f};
        case TreasureID::DragonSkull:
            return {0.78f, 0.72f, 0.60f};
        case TreasureID::HumanBust1:
            return {0.85f, 0.85f, 0.88f};
        case TreasureID::WarHorn:
            return {0.70f, 0.45f, 0.20f};
        case TreasureID::RomanHelmet:
            return {0.85f, 0.60f, 0.25f};
        case TreasureID::Totem:
            return {0.55f, 0.35f, 0.20f};
        case TreasureID::DivingHelmet:
            return {0.72f, 0.52f, 0.28f};
        case TreasureID::WitchHat:
            return {0.35f, 0.20f, 0.45f};
        case TreasureID::Crown:
            return {1.00f, 0.84f, 0.10f};
        case TreasureID::RomePillar:
            return {0.90f, 0.88f, 0.80f};
        case TreasureID::SeaShell:
            return {0.98f, 0.75f, 0.70f};
        case TreasureID::Shield:
            return {0.60f, 0.62f, 0.68f};
        case TreasureID::Sword:
            return {0.80f, 0.82f, 0.88f};
        case TreasureID::Ufo:
            return {0.45f, 0.85f, 0.70f};
        case TreasureID::None:
            break;
    }
    return {0.9f, 0.8f, 0.3f};
}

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
    return Template("Treasure" + Name(id), [id](GameObject& root) {
        if (LayerMask::LayerToName(treasureLayer).empty()) LayerMask::SetLayerName(treasureLayer, "Treasure");
        root.SetLayer(treasureLayer);
        const Vector3 size = ModelSize(id);
        root.AddComponent<BoxCollider>().SetSize(size);
        root.AddComponent<Rigidbody>().SetIsKinematic(true);
        root.AddComponent<SavableObject>();
        root.AddComponent<UndergroundObject2>().size = size;
        AddModel(root, id, 1.0f);

        GameObject& zone = GameObject::Create("PanelZone", root.transform());
        zone.SetLayer(treasureLayer);
        BoxCollider& trigger = zone.AddComponent<BoxCollider>();
        trigger.SetSize(Vector3(zoneSize, 2.5f, zoneSize));
        trigger.SetIsTrigger(true);

        ::Treasure& treasure = root.AddComponent<::Treasure>();
        treasure.treasureID = id;
        treasure.sendToMuseumPrice = SendPrice(id);
        treasure.triggerCollider = trigger;
        BuildPanel(root, treasure);
    });
}

Template TreasureTemplates::Replica(TreasureID id) {
    return Template("Replica" + Name(id), [id](GameObject& root) {
        root.AddComponent<TreasureReplica>().treasureID = id;
        // The model stands on the slot, not half in the table.
        GameObject& model = GameObject::Create("Model", root.transform());
        model.transform().SetLocalPosition(Vector3(0.0f, 0.5f * ModelSize(id).y * replicaScale, 0.0f));
        AddModel(model, id, replicaScale);
    });
}

std::vector<TreasureAndTreasureReplicaEntry> TreasureTemplates::Registry() {
    std::vector<TreasureAndTreasureReplicaEntry> rows;
    for (const auto& member : EnumNames<TreasureID>::members) {
        if (member.value == TreasureID::None) continue;
        rows.push_back({member.value, Treasure(member.value), Replica(member.value)});
    }
    return rows;
}
