#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class RewardedWorkerMovementController;
class Transform;

// The offered worker: 0.25 s after it starts it takes the player and walks up to them; once within 1 m
// it stops and, 0.25 s later, opens the power-up offer for the Worker power-up. It opens it once per
// arrival: a pause that lets it move again sends it after the player again. The worker building removes
// it when the offer panel closes or a gate opens. Lives on its root beside its
// RewardedWorkerMovementController.
class RewardedWorker : public Behaviour {
public:
    static constexpr float setUpDelay = 0.25f;      // seconds after start before it takes the player
    static constexpr float reachDistance = 1.0f;     // metres from the player where it stops
    static constexpr float offerDelay = 0.25f;       // unscaled seconds from stopping to the offer

    Transform* Player() const { return player.Get(); }
    ::RewardedWorkerMovementController* RewardedWorkerMovementController() const { return movement.Get(); }
    // The set-up has run: it has the player (when there is one) and may move.
    bool IsSetUp() const { return isSetUp; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetUp();
    static void OpenOffer();

    Ref<Transform> player;
    Ref<::RewardedWorkerMovementController> movement;
    bool isSetUp = false;
};
