#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

class ParticleSystem;
class Text;
class Transform;

// The museum's signboard: "$" and the ticket price, a puff when the price goes up.
class MuseumSignboardController final : public Behaviour {
public:
    static constexpr float priceChangeScale = 1.1f;
    static constexpr float priceChangeHalfDuration = 0.25f;  // seconds up, and again down

    Ref<Text> priceText;
    Ref<ParticleSystem> signBoardChangeParticle;  // may be absent
    Ref<Transform> cameraPointForSignboard;

    Transform* CameraPointForSignboard() const { return cameraPointForSignboard.Get(); }

    // Stops a change under way. Without animation the text becomes "$" and the price at once; with it the
    // text swells, changes at its largest and shrinks back.
    void UpdateTicketPrice(int price, bool withAnim);
    void PlaySignboardParticle();

protected:
    void Awake() override;  // the particle stands still until played

private:
    Sequence priceChangeSequence;
};
