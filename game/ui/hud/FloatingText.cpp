/*
 * Runs the life of a pooled text: enabling it plays the optional entry animation, Update counts
 * its time, and ResetAndDespawn restores it and returns it to its pool.
 */
#include "game/ui/hud/FloatingText.h"

#include "game/framework/pool/PoolManager.h"
#include "game/ui/hud/FloatingTextAnim.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

void FloatingText::SetText(const std::string& text, Color color) {
    Text* shown = targetText.Get();
    if (!shown) return;
    shown->text = text;
    shown->color = color;
}

void FloatingText::OnEnable() {
    FloatingTextAnim* anim = initializationAnim.Get();
    Text* text = targetText.Get();
    if (anim && text) anim->Animate(*text, {});
}

void FloatingText::Update() {
    if (despawnDuration <= 0.0f) return;
    _timer += Time::deltaTime();
    if (_timer >= despawnDuration) ResetAndDespawn();
}

void FloatingText::ResetAndDespawn() {
    // Tweens on this transform must not carry on into the object's next use.
    Tweens::KillAll(transform());
    _timer = 0.0f;
    // An animation may have left the text partly transparent, so its alpha is restored and the
    // rest of the colour kept.
    if (Text* text = targetText.Get()) text->color = text->color.WithAlpha(1.0f);
    if (PoolManager* pools = PoolManager::Instance.Get()) {
        pools->Despawn(floatingTextPoolType, gameObject());
        return;
    }
    Log::Warning("FloatingText '" + gameObject().name +
                 "' has no PoolManager to return to; it is hidden instead.");
    // Without a pool the object is only deactivated, which also stops Update.
    gameObject().SetActive(false);
}
