#pragma once
#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

class CollectableItem;
class GameObject;

// Hangs a tutorial marker over a dirt item and tells the tutorial when the item starts being collected.
class DirtIndicatorController final : public Behaviour {
public:
    static constexpr float markerHeight = 0.5f;

    Template indicatorTemplate;  // editor setting

    MulticastDelegate<void(DirtIndicatorController&)> Collected;

    // A copy of the marker template above the item (not parented), following it every frame. A marker
    // already shown is replaced: an item tracked twice must not leave one behind that nothing destroys.
    void CreateIndicator();
    void DestroyIndicator();
    GameObject* Indicator() const { return indicator.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCollecting(CollectableItem& item);

    Ref<CollectableItem> item;
    Ref<GameObject> indicator;
};
