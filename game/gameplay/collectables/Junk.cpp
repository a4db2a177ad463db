/*
 * Shows the one junk model that matches the current id and fits the item's box collider to it. The
 * id comes from the item's record at Start, from SetJunkID or from a save, and each of these paths
 * ends in ChangeJunkModelByJunkID. Saves hold the id as its name, not as a number.
 */
#include "game/gameplay/collectables/Junk.h"

#include <string>
#include <variant>

#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectablePhysicsController.h"
#include "game/gameplay/collectables/JunkModel.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"

namespace {
constexpr const char* junkIdKey = "junkID";
}  // namespace

void Junk::Awake() {
    item = gameObject().GetComponent<CollectableItem>();
    physicsController = gameObject().GetComponent<CollectablePhysicsController>();
    savable = gameObject().GetComponent<SavableObject>();
    if (savable) {
        savable->Saving.Add(SavableObject::SavingHandler(this, &Junk::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &Junk::OnLoading));
    }
}

void Junk::OnDestroy() {
    if (savable) {
        savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &Junk::OnSaving));
        savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &Junk::OnLoading));
    }
}

void Junk::Start() {
    // None in the record is no choice, so the id this component already has stays.
    if (item && item->CollectableItemData().junkID != ::JunkID::None)
        junkID = item->CollectableItemData().junkID;
    ChangeJunkModelByJunkID();
}

void Junk::SetJunkID(::JunkID id) {
    junkID = id;
    ChangeJunkModelByJunkID();
}

void Junk::CloseAllJunkModels() {
    for (const Ref<JunkModel>& model : junkModels)
        if (model) model->gameObject().SetActive(false);
}

void Junk::ChangeJunkModelByJunkID() {
    // Returning before the models are closed keeps the one on show visible.
    if (junkID == ::JunkID::None) return;
    // Closing them all first leaves at most one active. If no model has the id, all stay hidden
    // and the collider keeps its size.
    CloseAllJunkModels();
    for (const Ref<JunkModel>& model : junkModels) {
        if (!model || model->JunkID() != junkID) continue;
        model->gameObject().SetActive(true);
        Collider* collider = physicsController ? physicsController->CollectableCollider() : nullptr;
        // The cast gives null for a missing collider or another shape, so only a box is resized.
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) box->SetSize(model->GetModelBoundsSize());
        return;
    }
}

void Junk::OnSaving(ObjectSaveData& record) {
    std::string name(NameOf(junkID).value_or("None"));
    record.SetGenericValue(junkIdKey, std::move(name));
}

void Junk::OnLoading(const ObjectSaveData& record) {
    const auto* value = record.GetValueByKey(junkIdKey);
    if (!value) return;
    const std::string* name = std::get_if<std::string>(value);
    // A value that is not text counts as an unknown name and appears as "?" in the warning.
    const std::optional<::JunkID> parsed = name ? EnumFromName<::JunkID>(*name) : std::nullopt;
    if (!parsed) {
        // None shows nothing new, so the template's model stays.
        Log::Warning("Junk: saved junkID '" + (name ? *name : std::string("?")) + "' of '" +
                     gameObject().name + "' is unknown; None used.");
    }
    junkID = parsed.value_or(::JunkID::None);
    ChangeJunkModelByJunkID();
}
