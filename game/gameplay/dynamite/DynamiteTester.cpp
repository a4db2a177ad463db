/*
 * Triggers blasts by hand on the ground that shares its object, in developer builds only. The
 * result of the dig is dropped, so a refused one is not retried as the station's would be.
 */
#ifdef DIGSITE_DEVELOPER_BUILD
#include "game/gameplay/dynamite/DynamiteTester.h"

#include "game/gameplay/ground/DiggableGround.h"
#include "platform/engine/GameObject.h"

void DynamiteTester::Awake() {
    _diggableGround = gameObject().GetComponent<DiggableGround>();
}

void DynamiteTester::Bomb() {
    if (DiggableGround* ground = _diggableGround.Get())
        ground->Dig(ground->transform().position(), ground->GroundHardness() + digPower, radius, dirtAmount,
                    true);
}

// Passes a dirt count of 0 and false as the last argument, where Bomb passes its own count and
// true.
void DynamiteTester::BombNormal() {
    if (DiggableGround* ground = _diggableGround.Get())
        ground->Dig(ground->transform().position(), ground->GroundHardness() + digPower, radius, 0, false);
}
#endif
