/*
 * Draws a small test panel on the immediate-mode overlay and turns its button presses into hub
 * calls. Enabling the component adds it to the panel list and disabling takes it off. Each OnGUI
 * pass builds the layout anew from the current screen size, draws it, and runs the action of a
 * pressed button in that same pass. Outcomes go to the log, except that a fetched remote value
 * also lands in the second text field.
 */
#include "game/sdk/demo/QuarnDemoScript.h"

#include "game/sdk/hub/Quarn.h"
#include "platform/log/Log.h"
#include "platform/ui/Screen.h"

namespace {

// Layout places these texts on the buttons and OnGUI picks the action by comparing them, so two
// buttons must not share a caption: both actions would run.
constexpr const char* showRewardedCaption = "Show Rewarded";
constexpr const char* showInterstitialCaption = "Show Interstitial";
constexpr const char* loadBannerCaption = "Load Banner";
constexpr const char* destroyBannerCaption = "Destroy Banner";
constexpr const char* getRemoteConfigCaption = "Get Remote Config";
constexpr int fieldFontSize = 48;

}  // namespace

std::vector<QuarnDemoScript::Control> QuarnDemoScript::Layout(float w, float h) {
    // The cast drops the fraction: a width of 1080 gives 37.8, so the font size is 37. Rows start
    // 0.1 of the height apart and are 0.08 tall, which leaves a gap of 0.02 between them.
    const int buttonFont = static_cast<int>(w * 0.035f);
    using Kind = Control::Kind;
    return {
        {Kind::Button, showRewardedCaption, {0.1f * w, 0.15f * h, 0.8f * w, 0.08f * h}, buttonFont},
        {Kind::Button, showInterstitialCaption, {0.1f * w, 0.25f * h, 0.8f * w, 0.08f * h}, buttonFont},
        {Kind::Button, loadBannerCaption, {0.1f * w, 0.35f * h, 0.35f * w, 0.08f * h}, buttonFont},
        {Kind::Button, destroyBannerCaption, {0.55f * w, 0.35f * h, 0.35f * w, 0.08f * h}, buttonFont},
        {Kind::TextField, "", {0.1f * w, 0.45f * h, 0.8f * w, 0.08f * h}, fieldFontSize},
        {Kind::Button, getRemoteConfigCaption, {0.1f * w, 0.55f * h, 0.8f * w, 0.08f * h}, buttonFont},
        {Kind::TextField, "", {0.1f * w, 0.65f * h, 0.8f * w, 0.08f * h}, fieldFontSize},
    };
}

void QuarnDemoScript::OnEnable() {
    ImmediateGuiPanels::Add(*this);
}

void QuarnDemoScript::OnDisable() {
    ImmediateGuiPanels::Remove(*this);
}

void QuarnDemoScript::OnGUI(ImmediateGui& gui) {
    gui.backgroundColor = background;
    // Fields carry no caption, so their order tells them apart: the first edits the key, the next
    // one the value. Swapping them in Layout would swap what they edit.
    int field = 0;
    for (const Control& control : Layout(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))) {
        if (control.kind == Control::Kind::TextField) {
            gui.TextField(control.rect, field++ == 0 ? remoteConfigKey : remoteConfigValue, control.fontSize);
            continue;
        }
        if (!gui.Button(control.rect, control.caption, control.fontSize)) continue;
        Log::Info(name() + ".OnGUI " + control.caption + " clicked");
        if (control.caption == showRewardedCaption) ShowRewarded();
        if (control.caption == showInterstitialCaption) ShowInterstitial();
        if (control.caption == loadBannerCaption) LoadBanner();
        if (control.caption == destroyBannerCaption) DestroyBanner();
        if (control.caption == getRemoteConfigCaption) GetRemoteConfig();
    }
}

// The availability question comes first and the show request is made only from its success
// callback. The callbacks capture a copy of the object's name instead of this, so they can still
// log if they run after the component is gone.
void QuarnDemoScript::ShowRewarded() {
    const std::string self = name();
    Quarn::MEDIATION_HasRewarded(
        [self] {
            Log::Info(self + ".ShowRewarded HasRewarded success");
            Quarn::MEDIATION_ShowRewarded([self] { Log::Info(self + ".ShowRewarded ShowRewarded success"); },
                                          [self](const std::string& error) {
                                              Log::Info(self + ".ShowRewarded ShowRewarded fail: " + error);
                                          });
        },
        [self](const std::string& error) { Log::Info(self + ".ShowRewarded HasRewarded fail: " + error); });
}

void QuarnDemoScript::ShowInterstitial() {
    const std::string self = name();
    Quarn::MEDIATION_HasInterstitial(
        [self] {
            Log::Info(self + ".ShowInterstitial HasInterstitial success");
            Quarn::MEDIATION_ShowInterstitial(
                [self] { Log::Info(self + ".ShowInterstitial ShowInterstitial success"); },
                [self](const std::string& error) { Log::Info(self + ".ShowInterstitial ShowInterstitial fail: " + error); });
        },
        [self](const std::string& error) { Log::Info(self + ".ShowInterstitial HasInterstitial fail: " + error); });
}

void QuarnDemoScript::LoadBanner() {
    Quarn::MEDIATION_ShowBanner();
}

void QuarnDemoScript::DestroyBanner() {
    Quarn::MEDIATION_DestroyBanner();
}

void QuarnDemoScript::GetRemoteConfig() {
    // The text "value" is the default, so it appears in the field when no getter is registered or
    // the answer is not a text.
    remoteConfigValue = Quarn::REMOTECONFIG_Get<std::string>(remoteConfigKey, "value");
    Log::Info(name() + ".GetRemoteConfig key: " + remoteConfigKey + " , value: " + remoteConfigValue);
}
