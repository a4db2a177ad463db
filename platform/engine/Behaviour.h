#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// A component that can be switched off. While disabled it gets no Update, FixedUpdate or LateUpdate;
// its routines keep running (only deactivating or destroying the object stops them).
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return isEnabled; }
    // Runs OnDisable / OnEnable at once when that changes whether the component is active and enabled.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const override;

    // Runs the routine at once up to its first wait. Refused (logged, empty handle) while the object is
    // inactive in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    // Ends a routine this component started; safe with an ended or empty handle, and from inside it
    // (it then stops at its next wait).
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Behaviour() { behaviour = true; }
    bool enabledSelf() const override { return isEnabled; }

private:
    friend class World;
    bool isEnabled = true;
    int routineCount = 0;  // started routines still alive, so deactivation skips the scan when 0
};
