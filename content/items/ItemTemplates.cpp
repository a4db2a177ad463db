#include "content/items/ItemTemplates.h"

#include <memory>
#include <string>

#include "content/shapes/BoxMesh.h"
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
    root.AddComponent<CollectableMaterialChanger>().meshRenderer = renderer;
    return item;
}

TweenDirectMovement& AddFlight(GameObject& root) {
    TweenDirectMovement& flight = root.AddComponent<TweenDirectMovement>();
    flight.duration = ItemTemplates::flightSeconds;
    flight.ease = Ease::OutQuad;
    return flight;
}

void FliesToCollector(GameObject& root, CollectableItem& item) {
    item.moveToCollectorBehaviour = AddFlight(root);
    item.moveToCollectorBehaviourOffset = Vector3(0.0f, 1.0f, 0.0f);  // about the collector's chest
}

void AddStacking(GameObject& root) {
    TweenDirectMovement* flight = root.GetComponent<TweenDirectMovement>();
    root.AddComponent<AddToStack>().movementBehaviour = flight ? flight : &AddFlight(root);
}

Template FlyingImageTemplate(const char* name, Color color, Pools::Types poolType) {
    return Template(name, [color, poolType](GameObject& root) {
        root.AddComponent<FlyingImage>().flyingImagePoolType = poolType;
        RectTransform& rect = root.AddComponent<RectTransform>();
        rect.sizeDelta = Vector2(80.0f, 80.0f);
        Image& image = root.AddComponent<Image>();
        image.color = color;
        image.raycastTarget = false;
    });
}

}  // namespace

Template ItemTemplates::Dirt() {
    return Template("Dirt", [](GameObject& root) {
        CollectableItem& item =
            BuildItem(root, CollectableItemType::Dirt, Pools::Types::Dirt, Vector3(0.3f), "MatBrown");
        root.AddComponent<::Dirt>();
        root.AddComponent<DirtIndicatorController>().indicatorTemplate =
            Template("DirtIndicator", [](GameObject&) {});
        FliesToCollector(root, item);
        AddStacking(root);
    });
}

Template ItemTemplates::Ingot() {
    return Template("Ingot", [](GameObject& root) {
        BuildItem(root, CollectableItemType::Ingot, Pools::Types::Ingot, Vector3(0.5f, 0.2f, 0.25f),
                  "MatBronzeIngot");
        AddStacking(root);
    });
}

Template ItemTemplates::Money() {
    return Template("Money", [](GameObject& root) {
        BuildItem(root, CollectableItemType::Money, Pools::Types::Money, Vector3(0.5f, 0.05f, 0.25f),
                  "MatGreen");
        for (int value : {1, 5, 10, 50, 100}) {
            GameObject& note = GameObject::Create("Note" + std::to_string(value), root.transform());
            note.AddComponent<MoneyModel>().value = value;
        }
        root.AddComponent<::Money>();
        root.AddComponent<MoneyCollectionBehaviour>().runningTextTemplate = RunningMoneyText();
    });
}

Template ItemTemplates::Junk() {
    return Template("Junk", [](GameObject& root) {
        CollectableItem& item =
            BuildItem(root, CollectableItemType::Junk, Pools::Types::Junk, Vector3(0.5f), "MatDarkYellow");
        item.isStackable = false;
        ::Junk& junk = root.AddComponent<::Junk>();
        junk.junkID = JunkID::CogWheel;
        const struct {
            JunkID id;
            Vector3 size;
        } models[] = {{JunkID::CogWheel, {0.6f, 0.15f, 0.6f}},
                      {JunkID::Bottle, {0.2f, 0.5f, 0.2f}},
                      {JunkID::Tire, {0.7f, 0.3f, 0.7f}},
                      {JunkID::Barrel, {0.5f, 0.8f, 0.5f}}};
        for (const auto& model : models) {
            const std::string name(NameOf(model.id).value_or("Junk"));
            GameObject& child = GameObject::Create(name, root.transform());
            MeshFilter& filter = child.AddComponent<MeshFilter>();
            filter.SetSharedMesh(BoxMesh(name, model.size));
            JunkModel& junkModel = child.AddComponent<JunkModel>();
            junkModel.junkID = model.id;
            junkModel.meshFilter = filter;
            junk.junkModels.emplace_back(junkModel);
            child.SetActive(model.id == JunkID::CogWheel);
        }
        FliesToCollector(root, item);
        root.AddComponent<JunkCollectionBehaviour>();
    });
}

Template ItemTemplates::GateKey() {
    return Template("GateKey", [](GameObject& root) {
        CollectableItem& item = BuildItem(root, CollectableItemType::GateKey, Pools::Types::GateKey,
                                          Vector3(0.2f, 0.5f, 0.1f), "MatDarkYellow");
        item.isStackable = false;
        FliesToCollector(root, item);
        root.AddComponent<GateKeyCollectionBehaviour>();
    });
}

Template ItemTemplates::SimpleFloatingText() {
    return Template("SimpleFloatingText", [](GameObject& root) {
        Text& text = root.AddComponent<Text>();
        FloatingText& floating = root.AddComponent<FloatingText>();
        floating.targetText = text;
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

Template ItemTemplates::RunningMoneyText() {
    return Template("RunningMoneyText", [](GameObject& root) {
        GameObject& label = GameObject::Create("Label", root.transform());
        Text& text = label.AddComponent<Text>();
        PersistentFloatingTextController& controller = root.AddComponent<PersistentFloatingTextController>();
        controller.targetText = text;
        controller.endAnimation = label.AddComponent<MoveUpAndFadeOut>();
    });
}

Template ItemTemplates::FlyingJunkImage() {
    return FlyingImageTemplate("FlyingJunkImage", Color(0.8f, 0.6f, 0.2f, 1.0f),
                               Pools::Types::FlyingJunkImage);
}

Template ItemTemplates::FlyingGateKeyImage() {
    return FlyingImageTemplate("FlyingGateKeyImage", Color(1.0f, 0.85f, 0.1f, 1.0f),
                               Pools::Types::FlyingGateKeyImage);
}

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
    };
}

std::vector<ObjectIDSpawnInfoEntry> ItemTemplates::SpawnInfos() {
    std::vector<ObjectIDSpawnInfoEntry> entries;
    for (Pools::Types type : {Pools::Types::Dirt, Pools::Types::Ingot, Pools::Types::Money,
                              Pools::Types::Junk, Pools::Types::GateKey})
        entries.push_back(ObjectIDSpawnInfoEntry{Pools::GetTypeStr(type), type, std::nullopt});
    return entries;
}

namespace {

// What each item material looks like until there is art: the colours read as their names, and the ingots
// as their metal or stone. None is the characters' orange-red nor the sky's blue, so a picture check can
// tell them apart.
Color ItemMaterialColour(MaterialID id) {
    switch (id) {
        case MaterialID::Default:
            return Color::White();
        case MaterialID::Blue:
            return {0.20f, 0.40f, 0.85f};
        case MaterialID::Brown:
            return {0.50f, 0.32f, 0.18f};
        case MaterialID::DarkBlue:
            return {0.10f, 0.16f, 0.45f};
        case MaterialID::DarkYellow:
            return {0.72f, 0.60f, 0.10f};
        case MaterialID::Green:
            return {0.25f, 0.68f, 0.30f};
        case MaterialID::Orange:
            return {0.95f, 0.60f, 0.15f};
        case MaterialID::Purple:
            return {0.52f, 0.25f, 0.70f};
        case MaterialID::Red:
            return {0.80f, 0.16f, 0.30f};
        case MaterialID::Turquoise:
            return {0.18f, 0.72f, 0.70f};
        case MaterialID::BronzeIngot:
            return {0.78f, 0.50f, 0.24f};
        case MaterialID::SilverIngot:
            return {0.75f, 0.77f, 0.80f};
        case MaterialID::GoldIngot:
            return {1.00f, 0.80f, 0.15f};
        case MaterialID::DiamondIngot:
            return {0.70f, 0.93f, 1.00f};
        case MaterialID::PlatinumIngot:
            return {0.88f, 0.87f, 0.82f};
        case MaterialID::CobaltIngot:
            return {0.05f, 0.28f, 0.67f};
        case MaterialID::ObsidianIngot:
            return {0.15f, 0.12f, 0.18f};
        case MaterialID::RubidiumIngot:
            return {0.78f, 0.10f, 0.35f};
        case MaterialID::StirineIngot:
            return {0.55f, 0.82f, 0.35f};
        case MaterialID::SlonyumIngot:
            return {0.45f, 0.40f, 0.75f};
        case MaterialID::QuartzIngot:
            return {0.95f, 0.86f, 0.90f};
        case MaterialID::OpliumIngot:
            return {0.60f, 0.78f, 0.72f};
        case MaterialID::OncitIngot:
            return {0.85f, 0.45f, 0.55f};
        case MaterialID::LotiomIngot:
            return {0.30f, 0.55f, 0.40f};
        case MaterialID::FlorineIngot:
            return {0.75f, 0.95f, 0.40f};
        case MaterialID::EfriumIngot:
            return {0.92f, 0.35f, 0.62f};
        case MaterialID::ConroditeIngot:
            return {0.58f, 0.34f, 0.26f};
        case MaterialID::AquiriumIngot:
            return {0.12f, 0.58f, 0.85f};
    }
    return Color::White();
}

}  // namespace

void ItemTemplates::RegisterMaterials() {
    MaterialLibrary& library = MaterialLibrary::Current();
    for (const auto& member : EnumNames<MaterialID>::members) {
        if (member.value == MaterialID::Default) continue;
        Material material{"Mat" + std::string(member.name), {}, ItemMaterialColour(member.value)};
        if (static_cast<int>(member.value) >= static_cast<int>(MaterialID::BronzeIngot))
            material.floats["UV"] = 0.0f;
        library.Register(std::move(material));
    }
}
