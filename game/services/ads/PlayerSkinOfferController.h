#pragma once
#include "platform/engine/Behaviour.h"

// Offers a locked skin now and then while the player plays on the game screen. A timer counts frame time
// only while offers may come: from the level ShowSkinSpecialOffersAfterLevel on, with no tutorial
// running, the game panel on top, a locked Rewarded basic skin left this run, and no more than
// MaxSkinOfferShowAmount offers shown so far (so MaxSkinOfferShowAmount + 1 offers in all). Each time it
// reaches the interval (SkinSpecialOfferShowFrequency + SkinSpecialOfferShownFrequencyIncreaseRate x
// offers shown) it starts again from 0 and an offer is attempted: the first of a save always, later ones
// one in two. An offer shows a random locked Rewarded skin of SkinBasic (the only kind the offer panel
// can unlock) in the skin offer panel and counts it in the save (skinSpecialOfferShownAmount). With none
// left it stays silent for the rest of the run.
//
// Needs SaveManager, GameDataManager and UIManager (with its skinOfferPanel); without one of them the
// timer does not run. The timer is not saved.
class PlayerSkinOfferController : public Behaviour {
public:
    float Timer() const { return timer; }
    float CurrentInterval() const { return currentInterval; }
    bool IsAllRewardedSkinsAreUnlocked() const { return _isAllRewardedSkinsAreUnlocked; }

    // Whether the timer runs this frame.
    bool CanCountTowardsOffer() const;

protected:
    void Start() override;
    void Update() override;

private:
    void CalculateInterval();
    void TryToOffer();

    float timer = 0.0f;  // seconds of eligible play towards the next attempt
    bool _isAllRewardedSkinsAreUnlocked = false;
    float currentInterval = 0.0f;
};
