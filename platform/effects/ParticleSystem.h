#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"

// A particle effect of a scene object. Headless, nothing is emitted or drawn: it keeps whether it plays,
// so game code and tests can start and stop it. Deactivating its object stops it.
class ParticleSystem : public Behaviour {
public:
    Color startColor;  // colour new particles are born with; a renderer would read it

    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool isPlaying() const { return playing; }

protected:
    void OnDisable() override { playing = false; }

private:
    bool playing = false;
};
