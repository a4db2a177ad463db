#pragma once
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/gameplay/powerups/PowerUpSaveData.h"
#include "platform/engine/Behaviour.h"

// A running timed boost on its own object, made from its template by PowerUpsController and carried by
// PowerUpActivated and PowerUpExpired. It counts its time down in game time and, when the time is up,
// raises PowerUpExpired and destroys its object. A one-shot (no lifetime) never counts down.
class PowerUp : public Behaviour {
public:
    PowerUpID powerUpID{};        // set per object template
    float expireDuration = 0.0f;  // seconds of total lifetime

    float ExpireDuration() const { return expireDuration; }
    float RemainingDuration() const { return expireDuration - _timer; }
    float Timer() const { return _timer; }
    // Brought back from the save rather than newly granted: what a grant adds once (a hired worker) is
    // already there and must not be added again.
    bool IsRestored() const { return _restored; }

    // With a record: the elapsed time and the lifetime are taken from it, a lifetime of 0 or less from
    // the id's tuning (none: the lifetime is left as it is); without one, duration is the lifetime.
    void Initialize(float duration, const PowerUpSaveData* saveData);
    void AddDuration(float duration) { expireDuration += duration; }
    void ResetTimer() { _timer = 0.0f; }
    void MarkRestored() { _restored = true; }
    // The record with the id, the lifetime and the elapsed time as they are now.
    PowerUpSaveData GetSaveData();

    virtual void Activate() {}
    // Raises PowerUpExpired with this power-up and destroys its object; once.
    virtual void Expire();

protected:
    void Update() override;

private:
    float _timer = 0.0f;  // seconds elapsed
    PowerUpSaveData _powerUpSaveData;
    bool _restored = false;
    bool _expired = false;
};

// The concrete power-up of every power-up template; the boosts differ only by id.
class DigPowerPowerUp final : public PowerUp {};
