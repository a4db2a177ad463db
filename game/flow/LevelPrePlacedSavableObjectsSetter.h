#pragma once
#include "platform/engine/Component.h"

// Authoring aid on a level's root object, next to the level's SaveStateController. Play never calls it.
class LevelPrePlacedSavableObjectsSetter final : public Component {
public:
    // Developer menu entry "Set Preplaced Objects": every SavableObject below the level (inactive ones
    // included) whose record is marked pre-placed gets a fresh guid, and together they become the scope's
    // pre-placed list. Run it when the level's content changes, then keep the guids with the content.
    void SetPreplacedSavableObjects();
};
