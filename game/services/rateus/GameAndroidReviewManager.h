#pragma once
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/vendors/storereview/IStoreReview.h"

// Runs the store's in-app review flow: request it, and with the review information that comes back
// launch it; an error or no information ends the sequence silently. The store decides what shows. Kept
// across scene loads; a second manager destroys its own object. Main thread only.
class GameAndroidReviewManager final : public Behaviour {
public:
    static Ref<GameAndroidReviewManager> Instance;

    // Starts one review sequence; nothing without a review service (logged).
    void RequestAndShowReview();

    // The information of the flow under way, none outside one.
    const std::optional<StoreReviewInfo>& ReviewInfo() const { return reviewInfo; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnReviewFlowRequested(const std::string& error, std::optional<StoreReviewInfo> info);

    std::optional<StoreReviewInfo> reviewInfo;
};
