/*
 * Fades a border material's alpha between two levels, with one tween at a time working on the
 * renderer that Awake found.
 */
#include "game/gameplay/ground/DiggableGroundSeparator.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

void DiggableGroundSeparator::Awake() {
    MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject().GetComponentInChildren<MeshRenderer>(true);
    _separatorRenderer = renderer;
}

void DiggableGroundSeparator::ChangeVisibility(bool isVisible) {
    visibilityChangerTween.Kill();
    if (!_separatorRenderer) return;
    const Ref<MeshRenderer> renderer = _separatorRenderer;
    // The callbacks hold their own Ref and test it on each use: with the renderer gone, reads give
    // white and writes do nothing.
    visibilityChangerTween = Tweens::ToAlpha(
        *this, [renderer] { return renderer ? renderer->material().color() : Color::White(); },
        [renderer](Color c) {
            if (MeshRenderer* target = renderer.Get()) target->material().SetColor(c);
        },
        isVisible ? visibleAlpha : hiddenAlpha, visibilityChangeDuration);
}
