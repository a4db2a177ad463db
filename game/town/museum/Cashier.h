#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Animator;

// The museum's hired cashier at the desk; hidden until hired.
class Cashier final : public Behaviour {
public:
    Ref<Animator> animator;  // may be absent

    // The animator's bool "busy": serving a visitor.
    void SetIsBusy(bool value);
};
