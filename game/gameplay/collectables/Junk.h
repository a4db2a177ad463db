#pragma once
#include <vector>

#include "game/gameplay/collectables/JunkID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class CollectableItem;
class CollectablePhysicsController;
class JunkModel;
class SavableObject;
struct ObjectSaveData;

// Shows one of the junk item's child models and sizes its box collider to it.
class Junk final : public Behaviour {
public:
    ::JunkID junkID = ::JunkID::None;        // per template
    std::vector<Ref<JunkModel>> junkModels;  // the child models, set by the template

    ::JunkID JunkID() const { return junkID; }
    // Sets the kind and shows its model.
    void SetJunkID(::JunkID id);
    // Nothing for None; else hides every model and shows the first of this kind (none: all stay hidden),
    // and a box collider takes that model's size.
    void ChangeJunkModelByJunkID();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CloseAllJunkModels();
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    Ref<CollectableItem> item;
    Ref<CollectablePhysicsController> physicsController;
    Ref<SavableObject> savable;
};
