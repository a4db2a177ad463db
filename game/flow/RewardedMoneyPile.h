#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Sequence.h"

class PlayerCharacter;
class PlayerInteractionArea;
class Text;

// A pile of money in the level from the second level on. Stepping onto it opens the money-pile panel,
// which offers the amount for a rewarded advertisement and calls GetMoney once it has been watched: the
// money is paid, the pile shrinks away and is marked collected for the current level. The next level's
// transition brings it back with that level's amount.
class RewardedMoneyPile : public Behaviour {
public:
    static constexpr float shrinkDelay = 0.25f;
    static constexpr float shrinkSeconds = 1.0f;

    Ref<Text> moneyAmountText;                         // "+" and the amount; may be absent
    Ref<PlayerInteractionArea> playerInteractionArea;  // off while the pile is not offered

    int HoldedMoneyAmount() const { return _holdedMoneyAmount; }
    // Offered now: armed and not collected in the current level.
    bool IsOffered() const { return _offered; }
    // Pays the held amount, marks the current level's pile collected and shrinks the pile away. Nothing
    // on a pile that is not offered (collected, hidden).
    void GetMoney();

protected:
    void OnEnable() override;   // LevelTransitionCompleted and the area
    void OnDisable() override;  // removes them
    void Start() override;

private:
    void SetMoneyAmount();
    void Hide();
    Routine WaitAndCheckIsMoneyPileAlreadyCollected();
    void OnLevelTransitionCompleted();
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);

    int _holdedMoneyAmount = 0;
    bool _offered = false;
    Sequence _shrinkSequence;
    Ref<PlayerInteractionArea> _subscribedArea;
};
