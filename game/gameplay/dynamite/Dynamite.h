#pragma once
#include "game/gameplay/dynamite/IDynamitePart.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameObject;
class MeshRenderer;

// The charge: activating it shows the explosion and hides the charge, done at once.
class Dynamite : public Behaviour, public IDynamitePart {
public:
    Ref<GameObject> blowParticle;  // the explosion effect's object; hidden until the blast

    bool IsActivationActionsCompleted() const override { return _isActivationActionsCompleted; }
    void Activate() override;

protected:
    void Awake() override;

private:
    Ref<MeshRenderer> _dynamiteRenderer;  // the charge's own renderer
    bool _isActivationActionsCompleted = false;
};
