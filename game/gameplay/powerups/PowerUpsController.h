#pragma once
#include <optional>
#include <vector>

#include "game/gameplay/powerups/PowerUpID.h"
#include "game/gameplay/powerups/PowerUpSaveData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class PowerUp;
class Template;

// Keeps the running power-ups: grants them on PowerUpCollected, forgets them on PowerUpExpired, saves
// them in every save cycle and brings the saved ones back restoreDelay seconds after it starts. A
// singleton of the game scene: a second controller destroys its own object. Main thread only.
class PowerUpsController : public Behaviour {
public:
    static Ref<PowerUpsController> Instance;  // set in Awake, cleared when that controller is destroyed

    static constexpr float restoreDelay = 0.25f;  // seconds after start

    // The running power-ups in order of creation; a one-shot never joins it.
    std::vector<Ref<PowerUp>> activePowerUps;

    // False while none runs; else whether a live running power-up has that id.
    bool IsPowerUpActive(PowerUpID id) const;
    bool IsAnyPowerUpActive() const;
    // The first running power-up with that id, or nullptr.
    PowerUp* FindActivePowerUp(PowerUpID id) const;
    bool HasRestoredSavedPowerUps() const { return _restored; }

protected:
    void Awake() override;
    void OnEnable() override;   // listens to Save, PowerUpCollected and PowerUpExpired
    void OnDisable() override;  // removes them
    void Start() override;      // counts itself in as a saver; the restore follows after restoreDelay
    void OnDestroy() override;  // counts itself out

private:
    void OnSave();
    void OnPowerUpCollected(PowerUpID id, float expireDuration);
    void OnPowerUpExpired(PowerUp& powerUp);
    Routine RestoreAfterDelay();
    void RestoreSavedPowerUps();
    // The id's power-up object as a child at this object's position, or nullptr (logged) when the id
    // has no tuning, its template is unknown or carries no PowerUp.
    PowerUp* CreatePowerUp(PowerUpID id);
    bool IsInstance() const { return Instance.Get() == this; }

    // What the save held at start: written back unchanged by a cycle that comes before the restore.
    std::optional<std::vector<PowerUpSaveData>> _savedBeforeRestore;
    bool _restored = false;
    bool _countedIn = false;
};
