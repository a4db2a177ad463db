#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class DiggableGround;

// Developer component on a ground: blasts it by hand from a developer menu, as a station would (Bomb) or
// as a plain dig with the spawner's own dirt count (BombNormal). Play never calls it.
class DynamiteTester : public Behaviour {
public:
    float radius = 5.0f;
    int digPower = 10;  // above the ground's hardness
    int dirtAmount = 50;

    void Bomb();
    void BombNormal();

protected:
    void Awake() override;

private:
    Ref<DiggableGround> _diggableGround;
};
#endif
