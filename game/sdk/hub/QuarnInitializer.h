#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Quarn;
class QuarnConfigObject;

// The hub's start-up object in the boot scene; the provider components sit on its child objects. When
// created it hands the settings asset to the hub's registry and makes the hub; when it starts it moves
// its children under the hub, so the providers live on with it, and loads the loading scene once the
// hub's pipeline has ended.
class QuarnInitializer final : public Behaviour {
public:
    static constexpr int loadingSceneBuildIndex = 1;

    std::shared_ptr<const QuarnConfigObject> quarnConfigObject;  // the hub settings asset (scene setting)

protected:
    void Awake() override;  // 60 frames per second, no vertical sync; registry asset; the hub
    void Start() override;

private:
    void OnSdkInitializationEnd();

    Ref<Quarn> _instance;
};
