/*
 * Writes the ticket price on the sign, at once or inside a short scale animation, and controls the
 * sign's particle. One animation is kept at a time, and an update kills the previous one before
 * doing anything else.
 */
#include "game/town/museum/MuseumSignboardController.h"

#include <string>

#include "platform/effects/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace {

std::string PriceLabel(int price) {
    return "$" + std::to_string(price);
}

}  // namespace

void MuseumSignboardController::Awake() {
    if (ParticleSystem* particle = signBoardChangeParticle.Get()) particle->Stop();
}

void MuseumSignboardController::UpdateTicketPrice(int price, bool withAnim) {
    priceChangeSequence.Kill();
    Text* text = priceText.Get();
    if (!text) return;
    if (!withAnim) {
        // A killed animation can leave the text at up to 1.1 times its size, so the scale is put
        // back.
        text->transform().SetLocalScale(Vector3(1.0f));
        text->text = PriceLabel(price);
        return;
    }
    const Ref<Text> label(text);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(
        Tweens::Scale(text->transform(), priceChangeScale, priceChangeHalfDuration).SetEase(Ease::Linear));
    // Runs 0.25 s in, when the text may already be destroyed; hence the Ref and the test.
    sequence.AppendCallback([label, price] {
        if (label) label->text = PriceLabel(price);
    });
    sequence.Append(Tweens::Scale(text->transform(), 1.0f, priceChangeHalfDuration).SetEase(Ease::Linear));
    priceChangeSequence = sequence;
}

void MuseumSignboardController::PlaySignboardParticle() {
    if (ParticleSystem* particle = signBoardChangeParticle.Get()) particle->Play();
}
