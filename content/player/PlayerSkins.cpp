/*
 * Builds the player's skin models from code-made shapes: one common figure, recoloured per skin,
 * with the same two shovels in its hand. Build makes a complete model under a given root,
 * SkinTemplate wraps that call for later use, and All gathers a template for each named SkinID.
 * The shovels and their add-on parts are drawn in one common space around the shovel point, so
 * they fit together without offsets of their own. The golden shovel is made separately, because it
 * belongs to the player and not to a skin's upgradeable set.
 */
#include "content/player/PlayerSkins.h"

#include <string>

#include "content/player/PlayerAnimatorControllers.h"
#include "content/player/PlayerBuilder.h"
#include "content/shapes/CharacterLook.h"
#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "game/gameplay/player/CharacterSkin.h"
#include "game/gameplay/player/PlayerAnimatorEventTransmitter.h"
#include "game/gameplay/player/Shovel.h"
#include "game/gameplay/player/ShovelUpgradeController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace {

// The table below fills these by position, so the order of the fields matters.
struct SkinColours {
    Color shirt;
    Color trousers;
    Color hat;
};

// Flat colours that tell the skins apart at a glance, in SkinID order.
constexpr SkinColours skinColours[] = {
    {Palette::playerShirt, Palette::playerTrousers, Palette::helmet},       // DiggerMan
    {{0.96f, 0.96f, 0.94f}, {0.25f, 0.25f, 0.28f}, {1.00f, 1.00f, 1.00f}},  // ChefMan
    {{0.70f, 0.45f, 0.25f}, {0.30f, 0.38f, 0.62f}, {0.48f, 0.30f, 0.16f}},  // CowboyMan
    {{0.80f, 0.08f, 0.10f}, {0.15f, 0.05f, 0.06f}, {0.35f, 0.02f, 0.04f}},  // DevilWoman
    {{0.18f, 0.18f, 0.22f}, {0.28f, 0.28f, 0.32f}, {0.08f, 0.08f, 0.10f}},  // GentlemenMan
    {{0.92f, 0.88f, 0.80f}, {0.10f, 0.10f, 0.12f}, {0.60f, 0.10f, 0.12f}},  // PirateMan
    {{0.10f, 0.10f, 0.12f}, {0.25f, 0.30f, 0.45f}, {0.75f, 0.20f, 0.80f}},  // RockerWoman
    {{0.85f, 0.10f, 0.12f}, {0.85f, 0.10f, 0.12f}, {0.98f, 0.98f, 0.98f}},  // SantaMan
    {{0.15f, 0.30f, 0.85f}, {0.85f, 0.12f, 0.15f}, {0.98f, 0.82f, 0.15f}},  // SuperGirl
    {{0.20f, 0.75f, 0.85f}, {0.95f, 0.55f, 0.15f}, {0.20f, 0.75f, 0.85f}},  // SwimmerWoman
    {{0.55f, 0.58f, 0.65f}, {0.20f, 0.22f, 0.40f}, {0.75f, 0.75f, 0.80f}},  // ThorMan
};

constexpr Color goldHandle{0.85f, 0.62f, 0.10f};
constexpr Color goldBlade{1.00f, 0.84f, 0.20f};
constexpr Color steelBlade{0.45f, 0.47f, 0.52f};
constexpr Color partTrim{0.95f, 0.75f, 0.15f};

// A shovel in the shovel point's space: the hand at the origin, leaning forward, the blade down by the feet.
ShapeBuilder ShovelShape(Color handle, Color blade, float bladeScale) {
    // Only the blade grows with bladeScale: at 1.3 its 0.24 width becomes 0.312 and its 0.3 height
    // 0.39. The handle keeps its size and starts at 0.22, below the top of the blade, so no gap
    // shows at either scale.
    const Vector3 lean = CharacterLook::shovelLean;
    ShapeBuilder shape;
    shape.Paint(handle).Cylinder(Vector3(0.0f, 0.22f, -0.01f), 0.03f, 1.05f, lean, 8);
    shape.Paint(blade).TaperedBox(Vector3(0.0f, 0.0f, 0.01f), Vector2(0.2f, 0.04f) * bladeScale,
                                  Vector2(0.24f, 0.04f) * bladeScale, 0.3f * bladeScale, lean);
    return shape;
}

// Uses the same lean and origin as ShovelShape, so a part lines up with its shovel when both are
// placed at zero. Part 0 is the grip; any other number gives the band.
ShapeBuilder PartShape(int shovel, int part) {
    const Vector3 lean = CharacterLook::shovelLean;
    ShapeBuilder shape;
    shape.Paint(partTrim);
    if (part == 0) {
        // A grip across the top of the handle.
        shape.Box(Vector3(0.0f, 1.22f, -0.23f), Vector3(0.22f, 0.05f, 0.05f), lean);
    } else {
        // A band round the blade's shoulder, wider on the big shovel.
        const float width = shovel == 0 ? 0.27f : 0.36f;
        // The band follows the top of the blade: height 0.3 and width 0.27 for shovel 0, whose
        // blade is 0.3 high and 0.24 wide, and 0.4 and 0.36 for shovel 1, with 0.39 and 0.312. A
        // change of blade scale needs these numbers changed too.
        shape.Box(Vector3(0.0f, 0.3f + 0.1f * static_cast<float>(shovel), -0.05f),
                  Vector3(width, 0.05f, 0.07f), lean);
    }
    return shape;
}

// Index 0 gives "Shovel1", the small one, and a higher index the big steel one. The names passed
// to Shared differ for each shovel and part, such as "Player Shovel2Part1", but not between skins,
// as the shapes do not depend on the skin. A shape that varied by skin would need the skin in its
// name.
Shovel& BuildShovel(GameObject& container, int index) {
    const std::string name = "Shovel" + std::to_string(index + 1);
    GameObject& object = GameObject::Create(name, container.transform());
    Shovel& shovel = object.AddComponent<Shovel>();
    const bool big = index > 0;
    ShapePart("Model", object,
              ShapeBuilder::Shared("Player " + name,
                                   [big] {
                                       return big ? ShovelShape(Palette::truckBumper, steelBlade, 1.3f)
                                                  : ShovelShape(Palette::shovelHandle, Palette::shovelBlade,
                                                                1.0f);
                                   }),
              Vector3(0.0f), Color::White());
    for (int part = 0; part < PlayerSkins::partsPerShovel; ++part) {
        const std::string partName = name + "Part" + std::to_string(part + 1);
        GameObject& partObject = ShapePart(
            partName.c_str(), object,
            ShapeBuilder::Shared("Player " + partName, [index, part] { return PartShape(index, part); }),
            Vector3(0.0f), Color::White());
        // Parts are added in build order, grip first and band second.
        shovel.shovelUpgradeParts.emplace_back(partObject.AddComponent<ShovelUpgradePart>());
    }
    return shovel;
}

}  // namespace

void PlayerSkins::Build(GameObject& root, SkinID id) {
    root.SetLayer(PlayerLayers::player);
    // The id is used directly as the row number, with no range check. A new SkinID member needs
    // its row at the same place in the table.
    const SkinColours& colours = skinColours[static_cast<int>(id)];
    CharacterLook::Build(root, colours.shirt, colours.trousers, false, colours.hat);
    root.AddComponent<Animator>().SetController(PlayerAnimatorControllers::Player());
    root.AddComponent<PlayerAnimatorEventTransmitter>();

    GameObject& shovelPoint = GameObject::Create("ShovelPoint", root.transform());
    // Only x and z come from the hand. Height stays 0 because the shovel shapes are measured from
    // the blade at y 0 upwards.
    shovelPoint.transform().SetLocalPosition(
        Vector3(CharacterLook::shovelHandPosition.x, 0.0f, CharacterLook::shovelHandPosition.z));
    GameObject& shovels = GameObject::Create("Shovels", shovelPoint.transform());
    for (int i = 0; i < shovelCount; ++i) BuildShovel(shovels, i);

    // The stack keeps its own offset on the back (PlayerBuilder), so the point is the model's origin.
    GameObject& stackPoint = GameObject::Create("StackPoint", root.transform());

    // Takes the addresses of both points, so they have to be created before this. PlayerBuilder
    // later reaches the hand and the back through this component.
    root.AddComponent<CharacterSkin>().SetFields(id, &shovelPoint.transform(), &stackPoint.transform());
    root.AddComponent<ShovelUpgradeController>().shovelsContainer = shovels.transform();
}

Template PlayerSkins::SkinTemplate(SkinID id) {
    // The id is captured by value, so the builder stays valid after this call returns. ChefMan,
    // for example, gives "SkinChefMan".
    return Template("Skin" + ToString(id), [id](GameObject& root) { Build(root, id); });
}

std::vector<PlayerSkinController::SkinTemplate> PlayerSkins::All() {
    std::vector<PlayerSkinController::SkinTemplate> all;
    // Runs over the enum's own member list, so a new skin is picked up here without an edit.
    for (const auto& member : EnumNames<SkinID>::members)
        all.push_back({member.value, SkinTemplate(member.value)});
    return all;
}

GameObject& PlayerSkins::BuildGoldenShovel(GameObject& parent) {
    GameObject& golden = GameObject::Create("GoldenShovel", parent.transform());
    ShapePart(
        "Model", golden,
        ShapeBuilder::Shared("Player GoldenShovel", [] { return ShovelShape(goldHandle, goldBlade, 1.3f); }),
        Vector3(0.0f), Color::White());
    // Hidden only once its model is in place; showing it is left to whoever holds the returned
    // object, here the PlayerShovelController.
    golden.SetActive(false);
    return golden;
}
