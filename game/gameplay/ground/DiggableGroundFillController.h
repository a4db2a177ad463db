#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class DiggableGround;
class GroundFillerTruck;

// Brings the ground's filler truck in once the ground has been dug empty. A ground without a truck never
// shows one.
class DiggableGroundFillController final : public Behaviour {
public:
    Ref<GroundFillerTruck> groundFillerTruck;  // per object; may be none

    DiggableGround* Ground() const { return _diggableGround.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGroundIsEmpty(bool atStart);

    Ref<DiggableGround> _diggableGround;
};
