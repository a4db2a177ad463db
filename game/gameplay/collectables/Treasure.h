#pragma once
#include "game/gameplay/collectables/TreasureID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Collider;
class Rigidbody;
class SavableObject;
class TreasurePanel;
class UndergroundObject2;
struct ObjectSaveData;

// A museum treasure buried in a level. Buried it lies still (kinematic, zone off); once digging reveals it
// (UndergroundObject2) it drops free, and while the player stands in its zone its panel offers to send it
// to the museum: free, for money or for watching an advertisement. Sending records it as collected, takes
// it out of the level's save scope, tells the museum (TreasureSentToMuseum) and destroys it. A treasure
// is sent once at most: whatever asks again later (an advertisement that reports back late) is ignored.
//
// Saved value "active": revealed and still in the level; a load restores it with its pose.
class Treasure : public Behaviour {
public:
    ::TreasureID treasureID = ::TreasureID::None;  // authored
    int sendToMuseumPrice = 0;                     // money price of sending it to the museum
    Ref<Collider> triggerCollider;                 // the zone where the player sees the panel; may be absent
    Ref<TreasurePanel> treasurePanel;              // may be absent

    ::TreasureID TreasureID() const { return treasureID; }
    bool IsActive() const { return _isActive; }
    bool IsSent() const { return _isSent; }
    // A price above 0 replaces the send price (and the panel's); 0 or less keeps the authored one.
    void SetTreasurePrice(int price);
    // Records, announces and removes the treasure; nothing once it has been sent.
    void SendToMuseum(bool withRewarded);

    // The panel's buttons, as the panel reports them.
    void OnSendToMuseumWithMoneyButtonClicked();
    void OnSendToMuseumWithMoneyButtonGrayedOutClicked();
    void OnSendToMuseumWithRewardedButtonClicked();
    void OnSendToMuseumFreeButtonClicked();
    // The reward of the advertisement route, run once an advertisement has been displayed: sends the
    // treasure unless it went another way meanwhile.
    void OnRewardedAdDisplayed();

protected:
    void Awake() override;      // zone off, panel hidden with the price, save hooks
    void OnEnable() override;   // listens to the reveal and the panel
    void OnDisable() override;  // stops listening
    void OnDestroy() override;  // save hooks off
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnTreasureRevealed();
    void Activate();  // the reveal's actions: free fall, zone on, analytics
    void ShowPanel(bool shown);
    void OnSaving(ObjectSaveData& record);
    void OnLoading(const ObjectSaveData& record);

    Ref<Rigidbody> _rigidbody;
    Ref<UndergroundObject2> _undergroundObject;
    Ref<SavableObject> _savableObject;
    bool _isActive = false;
    bool _isSent = false;
};
