/*
 * Flips the demo panel's enabled state on each press, provided the panel still exists.
 */
#include "content/sdk/QuarnDemoKey.h"

#include "game/sdk/demo/QuarnDemoScript.h"
#include "platform/input/Input.h"

void QuarnDemoKey::Update() {
    if (!Input::GetKeyDown(toggleKey)) return;
    if (QuarnDemoScript* panel = demo.Get()) panel->SetEnabled(!panel->enabled());
}
