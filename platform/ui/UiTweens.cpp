/*
 * Each tween is a getter and a setter over one field, handed to Tweens with the component as the
 * object it is tied to. The lambdas hold a plain pointer to that component, so the tie is what
 * keeps them from running after its destruction.
 */
#include "platform/ui/UiTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<Vector2>(
        rect, [r] { return r->anchoredPosition; }, [r](Vector2 v) { r->anchoredPosition = v; }, to, duration);
}

Tween UiTweens::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<Vector2>(
        rect, [r] { return r->sizeDelta; }, [r](Vector2 v) { r->sizeDelta = v; }, to, duration);
}

Tween UiTweens::ColorTo(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<Color>(
        graphic, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}

// The setter stores a whole Color, the same field ColorTo writes, so running both on one graphic
// makes them overwrite each other.
Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Tweens::ToAlpha(
        graphic, [g] { return g->color; }, [g](Color c) { g->color = c; }, alpha, duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To<float>(
        group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

Tween UiTweens::FillAmount(Image& image, float to, float duration) {
    Image* i = &image;
    return Tweens::To<float>(
        image, [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, to, duration);
}

// The tie is to the Transform, so Tweens::KillAll needs rect.transform() to end this one. The
// punch shows in screenRect(), while rect() leaves scale out.
Tween UiTweens::PunchScale(RectTransform& rect, Vector3 punch, float duration, int vibrato,
                           float elasticity) {
    return Tweens::PunchScale(rect.transform(), punch, duration, vibrato, elasticity);
}
