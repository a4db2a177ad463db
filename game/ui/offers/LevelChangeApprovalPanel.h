#pragma once
#include "game/ui/panels/Panel.h"
#include "platform/engine/Ref.h"

class Button;
class LevelTransitionPoint;

// Asks whether to go on to the next level. The transition point hands itself over before it shows the
// panel; proceed and stay close the panel (when it is the last selected one) and tell the point.
class LevelChangeApprovalPanel : public Panel {
public:
    Ref<Button> proceedButton;
    Ref<Button> stayButton;

    void SetLevelTransitionPoint(LevelTransitionPoint& point);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProceedClicked();
    void OnStayClicked();
    void CloseIfSelected();

    Ref<LevelTransitionPoint> _levelTransitionPoint;
};
