#pragma once
#include <optional>
#include <variant>
#include <vector>

#include "game/framework/save/ObjectSaveData.h"
#include "game/framework/save/SavableObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

// Stands for the components that keep a value in their object's record. Needs a SavableObject added
// before it on the same object.
class SaveProbe final : public Behaviour {
public:
    int value = 0;
    std::vector<int> loadFrames;  // Time::frameCount() at each Loading
    std::optional<int> loadedValue;

protected:
    void Awake() override {
        savable = GetComponent<SavableObject>();
        savable->Saving.Add(SavableObject::SavingHandler(this, &SaveProbe::OnSaving));
        savable->Loading.Add(SavableObject::LoadingHandler(this, &SaveProbe::OnLoading));
    }
    void OnDestroy() override {
        if (!savable) return;
        savable->Saving.RemoveLast(SavableObject::SavingHandler(this, &SaveProbe::OnSaving));
        savable->Loading.RemoveLast(SavableObject::LoadingHandler(this, &SaveProbe::OnLoading));
    }

private:
    void OnSaving(ObjectSaveData& record) { record.SetGenericValue("value", value); }
    void OnLoading(const ObjectSaveData& record) {
        loadFrames.push_back(Time::frameCount());
        if (const auto* saved = record.GetValueByKey("value")) loadedValue = std::get<int>(*saved);
    }

    Ref<SavableObject> savable;
};
