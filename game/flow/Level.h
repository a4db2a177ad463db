#pragma once
#include "platform/engine/Behaviour.h"

// What a level is reset with; each kind of level defines its own.
class ILevelResetProperties {
public:
    virtual ~ILevelResetProperties() = default;
};

// The root of one level of the order (the dig site derives from it).
class Level : public Behaviour {
public:
    int levelID = 0;  // authored; the id the level order refers to

    int LevelID() const { return levelID; }
    void SetLevelID(int value) { levelID = value; }

    // Puts the level back to its start; the base has nothing to reset.
    virtual void ResetLevel(ILevelResetProperties& properties) { (void)properties; }
};
