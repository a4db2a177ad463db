#pragma once
#include "platform/engine/Behaviour.h"

// The root of a worn skin model; the player's controllers re-bind to it on PlayerSkinChanged.
class CharacterSkin : public Behaviour {};
