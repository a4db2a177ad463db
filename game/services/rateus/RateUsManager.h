#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// Asks for a store review once per save: when the museum has finished presenting a treasure at the
// tuned rate-us level, the saved flag is set, and showDelay seconds later the prompt is reported to
// analytics and the store's review flow requested. Kept across scene loads; a second manager destroys
// its own object. Main thread only.
class RateUsManager final : public Behaviour {
public:
    static Ref<RateUsManager> Instance;

    static constexpr float showDelay = 1.5f;  // seconds of game time

    // Sends "RateUsShown" and asks GameAndroidReviewManager for the review flow.
    void ShowRateUs();

protected:
    void Awake() override;
    void OnEnable() override;  // TreasureDisplaySequenceCompleted
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTreasureDisplaySequenceCompleted();
    Routine ShowAfterDelay();
};
