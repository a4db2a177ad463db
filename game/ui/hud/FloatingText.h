#pragma once
#include <string>

#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

class FloatingTextAnim;
class Text;

// A pooled world text ("+1" over a collector). It plays its entry animation each time it is handed out
// and, with a despawn duration, goes back to its pool by itself.
class FloatingText : public Behaviour {
public:
    Ref<Text> targetText;
    Pools::Types floatingTextPoolType = Pools::Types::SimpleFloatingText;  // the pool it returns to
    float despawnDuration = 0.0f;                                          // seconds; <= 0: never by itself
    Ref<FloatingTextAnim> initializationAnim;                              // may be absent

    Text* TargetText() const { return targetText.Get(); }
    void SetText(const std::string& text, Color color);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ResetAndDespawn();

    float _timer = 0.0f;
};
