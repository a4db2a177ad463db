#pragma once
#include "platform/engine/Component.h"

// Marks the player's root object, by which trigger zones, buildings and interaction areas know the player.
class PlayerCharacter final : public Component {};
