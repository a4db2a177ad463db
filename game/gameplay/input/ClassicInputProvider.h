#pragma once
#include "game/gameplay/input/AInputProvider.h"

// The touch provider of the game: follows the primary pointer every frame. With considerFingerOverUI, a
// touch that begins on the interface reports a finger-up in its first frame instead of a finger-down, so
// the managers never start tracking it (and a drag under way ends).
class ClassicInputProvider final : public AInputProvider {
public:
    // Only a first touch in its Began phase counts, and only when the interface reports it under that
    // finger; false in every other case, also without an event system.
    static bool IsPointerOverUI();

protected:
    void Update() override;

private:
    bool isFingerOverUI = false;  // the finger-up for the current touch over the interface went out
};
