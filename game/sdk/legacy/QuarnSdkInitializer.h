#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameObject;

// The legacy SDK's start-up object in the start-up scene (build index 0). When it is created: 60 frames
// per second with vertical sync off; the base singleton is made and the facade's, the attribution SDK's,
// the game-analytics SDK's and the debug view's objects go under it, so they outlive the scene; then
// the SDK starts, and once it has, the debug view is shown if and only if "max_debugViewEnabled" is set.
class QuarnSdkInitializer final : public Behaviour {
public:
    Ref<GameObject> quarnSdk;       // the facade's object
    Ref<GameObject> adjust;         // the attribution SDK's object
    Ref<GameObject> gameAnalytics;  // the game-analytics SDK's object
    Ref<GameObject> debugView;      // the SDK's debug view, inactive until shown
    Ref<GameObject> firebase;       // the app-analytics manager's object; nothing reads it

protected:
    void Awake() override;

private:
    static void OnQuarnSdkInitialized(const Ref<GameObject>& debugView);
};
