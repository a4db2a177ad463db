/*
 * Wires two buttons to a bound transition point: a click first closes the panel, then reports the
 * choice to the point. The listeners are added in OnEnable and removed in OnDisable. The point is
 * tested at click time, so a click with no point bound merely closes the panel.
 */
#include "game/ui/offers/LevelChangeApprovalPanel.h"

#include "game/flow/LevelTransitionPoint.h"
#include "game/ui/panels/UIManager.h"
#include "platform/ui/Button.h"

void LevelChangeApprovalPanel::SetLevelTransitionPoint(LevelTransitionPoint& point) {
    _levelTransitionPoint = &point;
}

void LevelChangeApprovalPanel::OnEnable() {
    if (Button* proceed = proceedButton.Get())
        proceed->onClick.AddListener(this, &LevelChangeApprovalPanel::OnProceedClicked);
    if (Button* stay = stayButton.Get())
        stay->onClick.AddListener(this, &LevelChangeApprovalPanel::OnStayClicked);
}

void LevelChangeApprovalPanel::OnDisable() {
    if (Button* proceed = proceedButton.Get())
        proceed->onClick.RemoveListener(this, &LevelChangeApprovalPanel::OnProceedClicked);
    if (Button* stay = stayButton.Get())
        stay->onClick.RemoveListener(this, &LevelChangeApprovalPanel::OnStayClicked);
}

// The check keeps a click from popping the panel history when another panel was selected last; the
// point is still told of the choice in that case.
void LevelChangeApprovalPanel::CloseIfSelected() {
    UIManager* manager = UIManager::Instance.Get();
    if (manager && manager->LastSelectedPanel() == this) manager->ReturnToPreviousPanel();
}

void LevelChangeApprovalPanel::OnProceedClicked() {
    CloseIfSelected();
    if (LevelTransitionPoint* point = _levelTransitionPoint.Get()) point->DoLevelTransitionActions();
}

void LevelChangeApprovalPanel::OnStayClicked() {
    CloseIfSelected();
    if (LevelTransitionPoint* point = _levelTransitionPoint.Get()) point->LevelTransitionRejected();
}
