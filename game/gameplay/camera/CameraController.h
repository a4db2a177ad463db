#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// The game's one camera rig. So far only its singleton: following, fly-tos and the child camera come with
// the camera itself.
class CameraController : public Behaviour {
public:
    // The live rig; set in Awake, cleared when that rig is destroyed. A second rig destroys its object.
    static Ref<CameraController> Instance;

protected:
    void Awake() override;
    void OnDestroy() override;
};
