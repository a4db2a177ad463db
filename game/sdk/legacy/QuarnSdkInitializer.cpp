#include "game/sdk/legacy/QuarnSdkInitializer.h"

#include "game/sdk/legacy/QuarnSdk.h"
#include "game/sdk/legacy/QuarnSdkBase.h"
#include "game/sdk/legacy/QuarnSdkData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void QuarnSdkInitializer::Awake() {
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    Transform& base = QuarnSdkBase::Instance().transform();
    for (const Ref<GameObject>& object : {quarnSdk, adjust, gameAnalytics, debugView}) {
        if (GameObject* moved = object.Get()) moved->transform().SetParent(base, false);
    }
    // The start-up scene, and this object with it, may be gone by the time the SDK has started; the
    // view lives on under the base.
    QuarnSdk::InitializeQuarnSdk([view = debugView] { OnQuarnSdkInitialized(view); });
}

void QuarnSdkInitializer::OnQuarnSdkInitialized(const Ref<GameObject>& debugView) {
    QuarnSdkLogger::Log(std::string("QuarnSdkInitializer.OnQuarnSdkInitialized debugViewEnabled: ") +
                        QuarnSdkLogger::BoolText(QuarnSdkData::max_debugViewEnabled));
    if (GameObject* view = debugView.Get()) view->SetActive(QuarnSdkData::max_debugViewEnabled);
}
