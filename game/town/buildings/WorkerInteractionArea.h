#pragma once
#include <vector>

#include "game/framework/events/MulticastDelegate.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Collider;
class Transform;
class WorkerCharacter;

// A trigger zone for any number of workers, listed in order of entry (once per entry).
class WorkerInteractionArea : public Behaviour {
public:
    bool scaleUpWhenEntered = false;
    float scaleUpAmount = 1.1f;
    Ref<Transform> interactionAreaUIHolder;  // may be absent

    MulticastDelegate<void(WorkerCharacter&)> WorkerEnteredArea;
    MulticastDelegate<void(WorkerCharacter&)> WorkerExitedArea;

    // Workers destroyed while inside are skipped.
    std::vector<WorkerCharacter*> WorkerCharacters() const;
    void SetColliderTriggerActive(bool active);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Ref<WorkerCharacter>> _workerCharacters;
    Ref<Collider> _areaCollider;
};
