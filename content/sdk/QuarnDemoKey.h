#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/input/KeyCode.h"

class QuarnDemoScript;

// Developer key of the hub's demo panel: F2 shows and hides it (it starts hidden, so a developer build
// looks like the game until asked).
class QuarnDemoKey final : public Behaviour {
public:
    static constexpr KeyCode toggleKey = KeyCode::F2;
    Ref<QuarnDemoScript> demo;

protected:
    void Update() override;
};
