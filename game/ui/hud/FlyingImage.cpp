/*
 * Moves a pooled icon to a screen point while shrinking it, then gives it back. Move and shrink
 * share one sequence, whose completion despawns the icon, or destroys it when there is no
 * PoolManager.
 */
#include "game/ui/hud/FlyingImage.h"

#include <algorithm>
#include <string>

#include "game/framework/pool/PoolManager.h"
#include "game/ui/widgets/UiPlacement.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

void FlyingImage::Awake() {
    _rect = GetComponent<RectTransform>();
}

void FlyingImage::OnDisable() {
    _flyingSequence.Kill();
}

void FlyingImage::Fly(float x, float y, float duration) {
    _flyingSequence.Kill();
    RectTransform* rect = _rect.Get();
    if (!rect) {
        Log::Warning("FlyingImage on '" + gameObject().name + "' has no RectTransform; it cannot fly.");
        return;
    }
    // The previous flight shrank the icon to nothing, so a reused one would otherwise be
    // invisible.
    transform().SetLocalScale(Vector3(1.0f));
    const Vector2 target = UiPlacement::AnchoredPositionAt(*rect, Vector2(x, y));
    const Ref<FlyingImage> self(this);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(UiTweens::AnchorPos(*rect, target, duration).SetEase(Ease::InOutSine));
    sequence.Insert(
        shrinkDelay,
        Tweens::Scale(transform(), 0.0f, std::max(0.0f, duration - shrinkDelay)).SetEase(Ease::Linear));
    sequence.OnComplete([self] {
        if (!self) return;
        // Cleared before the icon is put away, since disabling it runs OnDisable, which would
        // otherwise kill the sequence whose callback is still running.
        self->_flyingSequence = Tween();
        if (PoolManager* pools = PoolManager::Instance.Get()) {
            pools->Despawn(self->flyingImagePoolType, self->gameObject());
        } else {
            Destroy(self->gameObject());
        }
    });
    _flyingSequence = sequence;
}
