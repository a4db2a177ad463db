#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

class DiggableGround;
class GameObject;
class PlayerCharacter;
class PlayerInteractionArea;
class Transform;

// The truck beside a ground that has been dug empty: hidden (scale 0) until the ground empties, then it
// drives in with its soil load and lets the player pay for a refill through its panel; after the refill
// it tips the soil away and shrinks out of sight. Its interaction area is shown only while it stands.
class GroundFillerTruck final : public Behaviour {
public:
    static constexpr float scaleDuration = 1.0f;
    static constexpr float soilDuration = 1.0f;

    Ref<GameObject> playerInteractionAreaParent;  // holds the area; shown while the truck stands
    Ref<PlayerInteractionArea> playerInteractionArea;
    Ref<Transform> soil;  // the soil load

    void InitializeTruck(DiggableGround& ground);
    void Appear(bool withAnim);
    void Disappear();

    DiggableGround* Ground() const { return _diggableGround.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void SetAreaShown(bool shown);

    Ref<DiggableGround> _diggableGround;
    Tween _scaleUpTween;
    Tween _soilTween;
    Vector3 _soilInitialScale{1.0f};
};
