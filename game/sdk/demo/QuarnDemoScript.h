#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ImmediateGui.h"

// The developer's test panel for the hub: buttons that exercise its advertisement operations and a
// field pair that reads one remote value, laid out in fractions of the screen and drawn on the
// immediate-mode overlay every frame while the component is enabled. Only developer builds make it.
class QuarnDemoScript final : public Behaviour, public IImmediateGuiPanel {
public:
    std::string remoteConfigKey = "key";
    std::string remoteConfigValue = "...";

    // One control of the layout, in pixels from the screen's top left.
    struct Control {
        enum class Kind { Button, TextField };
        Kind kind;
        std::string caption;  // a button's; empty for a field
        Rect rect;
        int fontSize;
    };
    // The seven controls for a screen of width x height, in drawing order.
    static std::vector<Control> Layout(float width, float height);
    static constexpr Color background{0.0f, 0.0f, 1.0f, 1.0f};

    void OnGUI(ImmediateGui& gui) override;

    // What each button does (after logging its click).
    void ShowRewarded();
    void ShowInterstitial();
    void LoadBanner();
    void DestroyBanner();
    void GetRemoteConfig();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
