/*
 * Looks for the consent button on each call and turns its presence into a tap spread over two
 * calls, with shownSeconds and pressed carrying the progress between them.
 */
#include "content/autoplay/AutoplayConsentAnswer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vendors/consent/ConsentStandIn.h"

void AutoplayConsentAnswer::FeedFrame(InputSystem& input) {
    // Null for no service or one of another type, which then counts as no button shown.
    auto* consent = dynamic_cast<ConsentStandIn*>(IConsentService::Current());
    Button* accept = consent ? consent->acceptButton() : nullptr;
    if (!accept) {
        shownSeconds = 0.0f;
        pressed = false;
        return;
    }
    const RectTransform* rect = accept->gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const Vector2 centre = rect->screenRect().center();
    if (pressed) {
        input.QueueFingerUp(fingerId);
        pressed = false;
        ++tapCount;
        // Released over the element the press began on: that is a click.
        if (EventSystem* events = EventSystem::current.Get()) events->ClickAt(centre);
        // shownSeconds is kept, so a button still present is pressed again next frame without a
        // new wait.
        return;
    }
    // Unscaled, so the wait runs on while game time is stopped.
    shownSeconds += Time::unscaledDeltaTime();
    if (shownSeconds < readSeconds) return;
    input.QueueFingerDown(fingerId, centre);
    pressed = true;
}
