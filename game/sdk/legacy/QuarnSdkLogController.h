#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Text;

// The SDK debug view's log label: shows the SDK log's text every frame; the view's clear button calls
// ClearLogFromUI.
class QuarnSdkLogController final : public Behaviour {
public:
    Ref<Text> text;  // scene setting

    void ClearLogFromUI();

protected:
    void Update() override;
};
