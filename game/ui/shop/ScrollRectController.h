#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

class RectTransform;
class ScrollRect;

// Reports the drags of a ScrollRect on its own object in the content's terms: ScrollStart when a drag
// begins (a running ScrollOnX stops), Scroll(speed, content position) each drag step with the view's
// velocity capped at maxScrollSpeed, ScrollEnd(content position) when the finger lets go (the view stops
// at once: the panel snaps it).
class ScrollRectController : public Behaviour {
public:
    static constexpr float maxScrollSpeed = 500.0f;
    static constexpr float scrollOnXSeconds = 0.1f;

    CallbackList<> ScrollStart;
    CallbackList<float, Vector2> Scroll;
    CallbackList<Vector2> ScrollEnd;

    // Tweens the content's x to x over 0.1 s (in-out sine), then calls done (may be empty).
    void ScrollOnX(float x, std::function<void()> done);
    void SetScrollPos(float x);  // at once, the view stopped
    void ResetScrollRectPosition() { SetScrollPos(0.0f); }

    float Width() const;  // the width of its own rect
    Vector2 ContentPosition() const;
    // The ScrollRect beside it, found on first use (the panel may call before this wakes).
    ScrollRect* View() const;

protected:
    void Awake() override;  // listens to the ScrollRect's drags
    void OnDestroy() override;

private:
    void OnBeginDrag(Vector2 pointer);
    void OnDrag(Vector2 pointer);
    void OnEndDrag(Vector2 pointer);
    RectTransform* Content() const;

    mutable Ref<ScrollRect> _scrollRect;
    Tween _moveTween;
    CallbackList<Vector2>::Handle beginHandle{};
    CallbackList<Vector2>::Handle dragHandle{};
    CallbackList<Vector2>::Handle endHandle{};
};
