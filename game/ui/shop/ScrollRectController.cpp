/*
 * Turns a ScrollRect's drag callbacks into ScrollStart, Scroll and ScrollEnd, and moves the
 * content from code by tween or at once. Beginning a drag, ScrollOnX, SetScrollPos and OnDestroy
 * each kill _moveTween first, so an older tween does not pull against the newer movement.
 */
#include "game/ui/shop/ScrollRectController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"

void ScrollRectController::Awake() {
    if (ScrollRect* view = View()) {
        beginHandle = view->onBeginDrag.Add([this](Vector2 pointer) { OnBeginDrag(pointer); });
        dragHandle = view->onDrag.Add([this](Vector2 pointer) { OnDrag(pointer); });
        endHandle = view->onEndDrag.Add([this](Vector2 pointer) { OnEndDrag(pointer); });
    }
}

void ScrollRectController::OnDestroy() {
    _moveTween.Kill();
    // Reads the cached Ref instead of View(), so tearing down starts no new component search.
    if (ScrollRect* view = _scrollRect.Get()) {
        view->onBeginDrag.Remove(beginHandle);
        view->onDrag.Remove(dragHandle);
        view->onEndDrag.Remove(endHandle);
    }
}

// A failed search is not remembered: the next call looks again.
ScrollRect* ScrollRectController::View() const {
    if (!_scrollRect) _scrollRect = gameObject().GetComponent<ScrollRect>();
    return _scrollRect.Get();
}

RectTransform* ScrollRectController::Content() const {
    ScrollRect* view = View();
    return view ? view->content.Get() : nullptr;
}

float ScrollRectController::Width() const {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->rect().width : 0.0f;
}

Vector2 ScrollRectController::ContentPosition() const {
    const RectTransform* content = Content();
    return content ? content->anchoredPosition : Vector2(0.0f);
}

void ScrollRectController::OnBeginDrag(Vector2) {
    _moveTween.Kill();
    ScrollStart.Invoke();
}

void ScrollRectController::OnDrag(Vector2) {
    ScrollRect* view = View();
    Vector2 velocity = view->velocity();
    const float speed = glm::length(velocity);
    if (speed > maxScrollSpeed) {
        // One factor for both axes keeps the direction: velocity (600, 800) has length 1000, the
        // factor is 500 / 1000, and the result is (300, 400).
        velocity *= maxScrollSpeed / speed;
        view->SetVelocity(velocity);
    }
    Scroll.Invoke(glm::length(velocity), ContentPosition());
}

void ScrollRectController::OnEndDrag(Vector2) {
    if (ScrollRect* view = View()) view->SetVelocity(Vector2(0.0f));
    ScrollEnd.Invoke(ContentPosition());
}

void ScrollRectController::ScrollOnX(float x, std::function<void()> done) {
    _moveTween.Kill();
    RectTransform* content = Content();
    if (!content) {
        // done runs even with nothing to move, so a caller that waits for it still goes on.
        if (done) done();
        return;
    }
    // Left alone, the view's own velocity would go on moving the content during the tween.
    if (ScrollRect* view = View()) view->SetVelocity(Vector2(0.0f));
    _moveTween = UiTweens::AnchorPos(*content, Vector2(x, content->anchoredPosition.y), scrollOnXSeconds)
                     .SetEase(Ease::InOutSine)
                     .OnComplete(std::move(done));
}

void ScrollRectController::SetScrollPos(float x) {
    _moveTween.Kill();
    if (ScrollRect* view = View()) view->SetVelocity(Vector2(0.0f));
    if (RectTransform* content = Content()) content->anchoredPosition.x = x;
}
