/*
 * Passes the busy state on to the animator, if there is one.
 */
#include "game/town/museum/Cashier.h"

#include "platform/animation/Animator.h"

void Cashier::SetIsBusy(bool value) {
    if (Animator* a = animator.Get()) a->SetBool("busy", value);
}
