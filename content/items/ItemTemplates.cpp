/*
 * Builds the collectable items, floating texts, particles and flying icons in code and lists the
 * pools that hold them. A template here is a name and a function that fills an empty root object;
 * the item ones start with BuildItem, then add a look and the components of their kind. The look
 * is either a mesh on the root or child models with the root's renderer switched off. Item
 * materials are looked up by name in the current MaterialLibrary when that function runs, so
 * RegisterMaterials belongs before the first item is made.
 */
#include "content/items/ItemTemplates.h"

#include <memory>
#include <string>

#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "content/shapes/WorldLabel.h"
#include "content/tutorials/TutorialIndicators.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/util/ParticleController.h"
#include "game/gameplay/collectables/AddToStack.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableMaterialChanger.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/Dirt.h"
#include "game/gameplay/collectables/DirtIndicatorController.h"
#include "game/gameplay/collectables/GateKeyCollectionBehaviour.h"
#include "game/gameplay/collectables/Junk.h"
#include "game/gameplay/collectables/JunkCollectionBehaviour.h"
#include "game/gameplay/collectables/JunkModel.h"
#include "game/gameplay/collectables/Money.h"
#include "game/gameplay/collectables/MoneyCollectionBehaviour.h"
#include "game/gameplay/collectables/MoneyModel.h"
#include "game/gameplay/collectables/TweenDirectMovement.h"
#include "game/ui/hud/FloatingText.h"
#include "game/ui/hud/FlyingImage.h"
#include "game/ui/hud/MoveUpAndFadeOut.h"
#include "game/ui/hud/PersistentFloatingTextController.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The part all five items share. The pool is written down twice, as text in the save data and as
// an enum value in the item data; SpawnInfos makes its ids with the same GetTypeStr, so a saved id
// finds its entry. Value 1, stackable and no offset are starting values, which the templates
// change afterwards where they differ.
CollectableItem& BuildItem(GameObject& root, CollectableItemType type, Pools::Types pool, Vector3 size,
                           const std::string& material) {
    root.SetLayer(ItemTemplates::collectableLayer);
    root.AddComponent<BoxCollider>().SetSize(size);
    root.AddComponent<Rigidbody>().SetIsKinematic(true);
    SavableObject& savable = root.AddComponent<SavableObject>();
    savable.objectSaveData.objectSpawnID = Pools::GetTypeStr(pool);
    CollectableItem& item = root.AddComponent<CollectableItem>();
    item.collectableItemData.itemType = type;
    item.collectableItemData.poolType = pool;
    item.collectableItemData.value = 1;
    item.isActive = false;
    item.isStackable = true;
    item.moveToCollectorBehaviourOffset = Vector3(0.0f);
    root.AddComponent<CollectablePhysicsController>();
    MeshRenderer& renderer = root.AddComponent<MeshRenderer>(MaterialLibrary::Current().Find(material));
    // The changer works on this very renderer, so it can only be hooked up once the renderer
    // exists.
    root.AddComponent<CollectableMaterialChanger>().meshRenderer = renderer;
    return item;
}

// The item's own shape, shown in its root renderer's material, so a changed material (the ground's
// colour on dirt, the quality on an ingot) shows on it.
void AddShape(GameObject& root, std::shared_ptr<Mesh> mesh) {
    root.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
}

// An item whose look is its models (children of their own): its root renderer, kept for the material
// changer, is disabled, so the window does not draw its box collider round them.
void WearsItsParts(GameObject& root) {
    // Call it after BuildItem, which adds the renderer looked up here.
    root.GetComponent<MeshRenderer>()->SetEnabled(false);
}

// A lump of earth: a flattened block with a smaller one heaped on it, turned a little.
std::shared_ptr<Mesh> DirtMesh() {
    return ShapeBuilder::Shared("DirtClod", [] {
        // The lower block runs from -0.13 to 0.03, where the upper one begins and goes on to 0.13,
        // so the clod is 0.26 high and stays within the 0.3 collider cube.
        return ShapeBuilder()
            .TaperedBox(Vector3(0.0f, -0.13f, 0.0f), Vector2(0.28f, 0.28f), Vector2(0.22f, 0.22f), 0.16f)
            .TaperedBox(Vector3(0.02f, 0.03f, -0.01f), Vector2(0.2f, 0.18f), Vector2(0.1f, 0.09f), 0.1f,
                        Vector3(0.0f, 30.0f, 0.0f));
    });
}

// A bar narrower on top than at its foot, the collider's size round its centre.
std::shared_ptr<Mesh> IngotMesh() {
    return ShapeBuilder::Shared("IngotBar", [] {
        // From -0.1 up by 0.2 gives -0.1 to 0.1, and the foot is 0.5 x 0.25: the collider size in
        // Ingot. Change the two together.
        return ShapeBuilder().TaperedBox(Vector3(0.0f, -0.1f, 0.0f), Vector2(0.5f, 0.25f),
                                         Vector2(0.38f, 0.16f), 0.2f);
    });
}

// Upright in its collider: a ring to hold on top, the shaft, two teeth at its foot.
std::shared_ptr<Mesh> GateKeyMesh() {
    return ShapeBuilder::Shared("GateKey", [] {
        // The ring spans 0.06 to 0.24 and the shaft -0.22 to 0.1, so they overlap by 4 cm and look
        // joined, and the whole key fits the 0.5 high collider. The cylinder is turned by 90
        // degrees so that the ring stands upright.
        return ShapeBuilder()
            .Cylinder(Vector3(0.0f, 0.15f, -0.03f), 0.09f, 0.06f, Vector3(90.0f, 0.0f, 0.0f), 12)
            .Box(Vector3(0.0f, -0.06f, 0.0f), Vector3(0.05f, 0.32f, 0.05f))
            .Box(Vector3(0.05f, -0.19f, 0.0f), Vector3(0.07f, 0.04f, 0.05f))
            .Box(Vector3(0.05f, -0.11f, 0.0f), Vector3(0.07f, 0.04f, 0.05f));
    });
}

// A banknote's look by its value: a single note, or bundles that grow thicker, with a paper band.
void AddNoteLook(GameObject& note, int value) {
    // Tested from the highest value down, so the first match wins: 1 and 5 give one sheet, 10 two,
    // 50 three and 100 four.
    const int sheets = value >= 100 ? 4 : value >= 50 ? 3 : value >= 10 ? 2 : 1;
    const Color band = value >= 100 ? Palette::gateKey : Palette::noteBand;
    // The look depends on nothing but the value, so the value alone is enough to tell the shared
    // meshes apart.
    const std::string key = "Note" + std::to_string(value);
    ShapePart("Paper", note,
              ShapeBuilder::Shared(
                  key,
                  [sheets, band, value] {
                      // A 100 note is 4 x 0.012 = 0.048 thick. Its band adds 0.006, so it stands 3
                      // mm proud on either face and does not lie in the same plane as the paper.
                      const float thickness = 0.012f * static_cast<float>(sheets);
                      ShapeBuilder look;
                      look.Paint(Palette::note).Box(Vector3(0.0f), Vector3(0.46f, thickness, 0.23f));
                      if (value >= 5)
                          look.Paint(band).Box(Vector3(0.0f), Vector3(0.08f, thickness + 0.006f, 0.235f));
                      return look;
                  }),
              Vector3(0.0f), Color::White());
}

// The shapes of the four junk models; their bounds give the item's collider.
std::shared_ptr<Mesh> JunkMesh(JunkID id) {
    // All four shapes are centred on local height 0, for example the bottle from -0.25 to 0.25 and
    // the barrel from -0.4 to 0.4, so the models can share one position under the item.
    switch (id) {
        case JunkID::Bottle:
            return ShapeBuilder::Shared("JunkBottle", [] {
                // Body, shoulder and neck follow on without gaps: -0.25 to 0.05, on to 0.13, on to
                // 0.25.
                return ShapeBuilder()
                    .Cylinder(Vector3(0.0f, -0.25f, 0.0f), 0.1f, 0.3f, Vector3(0.0f), 10)
                    .Cone(Vector3(0.0f, 0.05f, 0.0f), 0.1f, 0.04f, 0.08f, Vector3(0.0f), 10)
                    .Cylinder(Vector3(0.0f, 0.13f, 0.0f), 0.035f, 0.12f, Vector3(0.0f), 8);
            });
        case JunkID::Tire:
            return ShapeBuilder::Shared("JunkTire", [] {
                return ShapeBuilder().Cylinder(Vector3(0.0f, -0.15f, 0.0f), 0.35f, 0.3f, Vector3(0.0f), 16);
            });
        case JunkID::Barrel:
            return ShapeBuilder::Shared("JunkBarrel", [] {
                // The two hoops have a radius of 0.25 against the body's 0.23, so they show as 2
                // cm ridges.
                return ShapeBuilder()
                    .Cylinder(Vector3(0.0f, -0.4f, 0.0f), 0.23f, 0.8f, Vector3(0.0f), 14)
                    .Cylinder(Vector3(0.0f, -0.2f, 0.0f), 0.25f, 0.06f, Vector3(0.0f), 14)
                    .Cylinder(Vector3(0.0f, 0.16f, 0.0f), 0.25f, 0.06f, Vector3(0.0f), 14);
            });
        default:  // the cog wheel: a disc with teeth round it
            return ShapeBuilder::Shared("JunkCogWheel", [] {
                ShapeBuilder cog;
                cog.Cylinder(Vector3(0.0f, -0.075f, 0.0f), 0.24f, 0.15f, Vector3(0.0f), 16);
                for (int tooth = 0; tooth < 8; ++tooth) {
                    // Eight teeth at 45 degrees close the circle. Each is centred 0.26 from the
                    // axis and 0.1 deep, so it reaches from 0.21 to 0.31 and is rooted in the disc
                    // of radius 0.24; turning the box by the same angle keeps it pointing
                    // outwards.
                    const float angle = 45.0f * static_cast<float>(tooth);
                    const Vector3 out = Math::Euler(0.0f, angle, 0.0f) * Vector3(0.0f, 0.0f, 0.26f);
                    cog.Box(out, Vector3(0.1f, 0.15f, 0.1f), Vector3(0.0f, angle, 0.0f));
                }
                return cog;
            });
    }
}

// Falls back to the cog wheel just as JunkMesh does; a new junk kind needs a case in both, or it
// appears as a cog wheel.
Color JunkColour(JunkID id) {
    switch (id) {
        case JunkID::Bottle:
            return Palette::bottle;
        case JunkID::Tire:
            return Palette::tire;
        case JunkID::Barrel:
            return Palette::barrel;
        default:
            return Palette::cogWheel;
    }
}

// One flight component serves both trips, to the collector and to the stack slot, with the same
// duration and easing.
TweenDirectMovement& AddFlight(GameObject& root) {
    TweenDirectMovement& flight = root.AddComponent<TweenDirectMovement>();
    flight.duration = ItemTemplates::flightSeconds;
    flight.ease = Ease::OutQuad;
    return flight;
}

// Replaces the zero offset that BuildItem set, so it has to run after it.
void FliesToCollector(GameObject& root, CollectableItem& item) {
    item.moveToCollectorBehaviour = AddFlight(root);
    item.moveToCollectorBehaviourOffset = Vector3(0.0f, 1.0f, 0.0f);  // about the collector's chest
}

// Uses the flight that FliesToCollector has already added, if there is one. Dirt therefore calls
// that first and keeps a single flight for both trips; the other way round it would carry two. An
// ingot has none yet and gets its own here, while its moveToCollectorBehaviour is left unassigned.
void AddStacking(GameObject& root) {
    TweenDirectMovement* flight = root.GetComponent<TweenDirectMovement>();
    root.AddComponent<AddToStack>().movementBehaviour = flight ? flight : &AddFlight(root);
}

// The icon of the counter it flies into: the same sprite and colour.
Template FlyingImageTemplate(const char* name, const char* sprite, Color color, Pools::Types poolType) {
    // The function keeps the sprite pointer and not a copy of the text, so callers must pass a
    // string that outlives the template, as the literals below do.
    return Template(name, [sprite, color, poolType](GameObject& root) {
        root.AddComponent<FlyingImage>().flyingImagePoolType = poolType;
        RectTransform& rect = root.AddComponent<RectTransform>();
        rect.sizeDelta = Vector2(80.0f, 80.0f);
        Image& image = root.AddComponent<Image>();
        image.sprite = sprite;
        image.color = color;
        // An icon in flight must not catch pointer input meant for the HUD under it.
        image.raycastTarget = false;
    });
}

}  // namespace

Template ItemTemplates::Dirt() {
    return Template("Dirt", [](GameObject& root) {
        CollectableItem& item =
            BuildItem(root, CollectableItemType::Dirt, Pools::Types::Dirt, Vector3(0.3f), "MatBrown");
        AddShape(root, DirtMesh());
        // The leading :: is needed: inside this class plain Dirt means the template function, not
        // the component.
        root.AddComponent<::Dirt>();
        root.AddComponent<DirtIndicatorController>().indicatorTemplate = TutorialIndicators::DirtMarker();
        FliesToCollector(root, item);
        AddStacking(root);
    });
}

Template ItemTemplates::Ingot() {
    return Template("Ingot", [](GameObject& root) {
        // No FliesToCollector here, unlike dirt, junk and keys, so the returned item is not
        // needed.
        BuildItem(root, CollectableItemType::Ingot, Pools::Types::Ingot, Vector3(0.5f, 0.2f, 0.25f),
                  "MatBronzeIngot");
        AddShape(root, IngotMesh());
        AddStacking(root);
    });
}

Template ItemTemplates::Money() {
    return Template("Money", [](GameObject& root) {
        BuildItem(root, CollectableItemType::Money, Pools::Types::Money, Vector3(0.5f, 0.05f, 0.25f),
                  "MatGreen");
        WearsItsParts(root);
        // One child for each denomination at the same place, carrying its value in a MoneyModel.
        // The children are separate from the amount the item is worth, which starts at 1.
        for (int value : {1, 5, 10, 50, 100}) {
            GameObject& note = GameObject::Create("Note" + std::to_string(value), root.transform());
            note.AddComponent<MoneyModel>().value = value;
            AddNoteLook(note, value);
        }
        root.AddComponent<::Money>();
        // This text comes from a template of its own and has no entry in Pools().
        root.AddComponent<MoneyCollectionBehaviour>().runningTextTemplate = RunningMoneyText();
    });
}

Template ItemTemplates::Junk() {
    return Template("Junk", [](GameObject& root) {
        CollectableItem& item =
            BuildItem(root, CollectableItemType::Junk, Pools::Types::Junk, Vector3(0.5f), "MatDarkYellow");
        WearsItsParts(root);
        item.isStackable = false;
        ::Junk& junk = root.AddComponent<::Junk>();
        // Has to name the same model that the loop below leaves active, or the item would say one
        // kind and show another.
        junk.junkID = JunkID::CogWheel;
        for (JunkID id : {JunkID::CogWheel, JunkID::Bottle, JunkID::Tire, JunkID::Barrel}) {
            // An id without a name falls back to "Junk". The string is kept in a variable so that
            // the pointer from c_str() stays valid for the call.
            const std::string name(NameOf(id).value_or("Junk"));
            GameObject& child = ShapePart(name.c_str(), root, JunkMesh(id), Vector3(0.0f), JunkColour(id));
            JunkModel& junkModel = child.AddComponent<JunkModel>();
            junkModel.junkID = id;
            junkModel.meshFilter = child.GetComponent<MeshFilter>();
            junk.junkModels.emplace_back(junkModel);
            // The rim reaches from -0.155 to 0.155 and the rubber from -0.15 to 0.15, so it stands
            // out 5 mm on both sides. It is a child of the tire model and is therefore shown and
            // hidden with it.
            if (id == JunkID::Tire) {  // its steel rim, just proud of the rubber
                ShapePart("Rim", child,
                          ShapeBuilder::Shared("JunkTireRim",
                                               [] {
                                                   return ShapeBuilder().Cylinder(
                                                       Vector3(0.0f, -0.155f, 0.0f), 0.16f, 0.31f,
                                                       Vector3(0.0f), 12);
                                               }),
                          Vector3(0.0f), Palette::cogWheel);
            }
            child.SetActive(id == JunkID::CogWheel);
        }
        FliesToCollector(root, item);
        root.AddComponent<JunkCollectionBehaviour>();
    });
}

Template ItemTemplates::GateKey() {
    return Template("GateKey", [](GameObject& root) {
        CollectableItem& item = BuildItem(root, CollectableItemType::GateKey, Pools::Types::GateKey,
                                          Vector3(0.2f, 0.5f, 0.1f), "MatDarkYellow");
        AddShape(root, GateKeyMesh());
        // Set after BuildItem, which makes items stackable; a key also gets no AddToStack.
        item.isStackable = false;
        FliesToCollector(root, item);
        root.AddComponent<GateKeyCollectionBehaviour>();
    });
}

Template ItemTemplates::SimpleFloatingText() {
    return Template("SimpleFloatingText", [](GameObject& root) {
        Text& text = WorldLabel::On(root, WorldLabel::valueFontSize);
        FloatingText& floating = root.AddComponent<FloatingText>();
        floating.targetText = text;
        // Names the pool that Pools() files this template under. The particle and flying image
        // templates repeat their pool in the same way, and both places must agree for an object to
        // return where it came from.
        floating.floatingTextPoolType = Pools::Types::SimpleFloatingText;
        floating.despawnDuration = floatingTextSeconds;
        floating.initializationAnim = root.AddComponent<MoveUpAndFadeOut>();
    });
}

Template ItemTemplates::DigParticle() {
    return Template("DigParticle", [](GameObject& root) {
        root.AddComponent<ParticleSystem>();
        ParticleController& controller = root.AddComponent<ParticleController>();
        controller.poolType = Pools::Types::DigParticle;
        controller.destroyDuration = digParticleSeconds;
    });
}

Template ItemTemplates::PlayerUpgradeParticle() {
    return Template("PlayerUpgradeParticle", [](GameObject& root) {
        root.AddComponent<ParticleSystem>();
        ParticleController& controller = root.AddComponent<ParticleController>();
        controller.poolType = Pools::Types::PlayerUpgradeParticle;
        controller.destroyDuration = upgradeParticleSeconds;
    });
}

Template ItemTemplates::RunningMoneyText() {
    return Template("RunningMoneyText", [](GameObject& root) {
        GameObject& label = GameObject::Create("Label", root.transform());
        Text& text = WorldLabel::On(label, WorldLabel::valueFontSize, Palette::moneyIcon);
        PersistentFloatingTextController& controller = root.AddComponent<PersistentFloatingTextController>();
        controller.targetText = text;
        // The animation sits on the label and not on the root, unlike in SimpleFloatingText, so
        // the root with its controller is not what it is attached to.
        controller.endAnimation = label.AddComponent<MoveUpAndFadeOut>();
    });
}

Template ItemTemplates::FlyingJunkImage() {
    return FlyingImageTemplate("FlyingJunkImage", "IconJunk", Palette::junkIcon, Pools::Types::FlyingJunkImage);
}

Template ItemTemplates::FlyingGateKeyImage() {
    return FlyingImageTemplate("FlyingGateKeyImage", "IconGateKey", Palette::keyIcon,
                               Pools::Types::FlyingGateKeyImage);
}

// A new pooled template needs an entry here, and a loose item that is saved needs one in
// SpawnInfos too. Pools::Types still means the enum although this function is called Pools,
// because a name before :: is looked up among types and namespaces only.
std::vector<PoolManager::ObjectPool> ItemTemplates::Pools() {
    return {
        PoolManager::ObjectPool(Dirt(), dirtPoolSize, Pools::Types::Dirt),
        PoolManager::ObjectPool(Ingot(), ingotPoolSize, Pools::Types::Ingot),
        PoolManager::ObjectPool(Money(), moneyPoolSize, Pools::Types::Money),
        PoolManager::ObjectPool(Junk(), junkPoolSize, Pools::Types::Junk),
        PoolManager::ObjectPool(GateKey(), gateKeyPoolSize, Pools::Types::GateKey),
        PoolManager::ObjectPool(SimpleFloatingText(), floatingTextPoolSize, Pools::Types::SimpleFloatingText),
        PoolManager::ObjectPool(FlyingJunkImage(), flyingImagePoolSize, Pools::Types::FlyingJunkImage),
        PoolManager::ObjectPool(FlyingGateKeyImage(), flyingImagePoolSize, Pools::Types::FlyingGateKeyImage),
        PoolManager::ObjectPool(DigParticle(), digParticlePoolSize, Pools::Types::DigParticle),
        PoolManager::ObjectPool(PlayerUpgradeParticle(), upgradeParticlePoolSize,
                                Pools::Types::PlayerUpgradeParticle),
    };
}

// Covers the five collectables only; texts, particles and icons carry no SavableObject and are not
// brought back by a load.
std::vector<ObjectIDSpawnInfoEntry> ItemTemplates::SpawnInfos() {
    std::vector<ObjectIDSpawnInfoEntry> entries;
    for (Pools::Types type : {Pools::Types::Dirt, Pools::Types::Ingot, Pools::Types::Money,
                              Pools::Types::Junk, Pools::Types::GateKey})
        entries.push_back(ObjectIDSpawnInfoEntry{Pools::GetTypeStr(type), type, std::nullopt});
    return entries;
}

void ItemTemplates::RegisterMaterials() {
    MaterialLibrary& library = MaterialLibrary::Current();
    // Runs over the enum's names, so a new MaterialID is registered without a change here. The
    // names are what BuildItem asks for: BronzeIngot becomes "MatBronzeIngot".
    for (const auto& member : EnumNames<MaterialID>::members) {
        if (member.value == MaterialID::Default) continue;
        Material material{"Mat" + std::string(member.name), {}, Palette::ItemMaterial(member.value)};
        // Compares enum numbers, so it relies on the ingots coming last: a member placed after
        // BronzeIngot gets "UV" as well, and an ingot placed before it goes without.
        if (static_cast<int>(member.value) >= static_cast<int>(MaterialID::BronzeIngot))
            material.floats["UV"] = 0.0f;
        library.Register(std::move(material));
    }
}
