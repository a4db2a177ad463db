#pragma once
#include "game/framework/events/MulticastDelegate.h"
#include "game/ui/tutorials/TutorialID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;

// The bubble over a panel's first affordable upgrade row. Its OK raises UpgradeTutorialEnded, then
// OkButtonClicked; the container that made it saves the tutorial as completed and removes it.
class UpgradeTutorialHolder : public Behaviour {
public:
    Ref<Button> okButton;

    MulticastDelegate<void()> OkButtonClicked;

    virtual void InitializeUpgradeTutorialHolder(TutorialID tutorialID) { _tutorialID = tutorialID; }
    TutorialID GetTutorialID() const { return _tutorialID; }

protected:
    void OnEnable() override;   // listens to the OK button
    void OnDisable() override;  // removes the listener
    virtual void OnOkButtonClicked();

private:
    TutorialID _tutorialID{};
    Ref<Button> _subscribedButton;
};
