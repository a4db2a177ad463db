#pragma once
#include "platform/engine/Behaviour.h"

// A deformable ground the player and workers dig into. Carried by DigStarted.
class DiggableGround : public Behaviour {};
