/*
 * A plain bundle of eight tuning values without a default constructor, so a sender has to give
 * every one.
 */
#pragma once

// Dig tuning sent by the debug options to the player's dig controller with DigSettingsChanged.
struct DigSettings {
    float MinDigRadius;
    float MaxDigRadius;
    float MinDigStrength;
    float DigStrength;
    float DigOperationDuration;
    float PlayerDigFrequency;
    bool TapToDig;
    bool DigWhileMoving;

    // Six floats come in a row, and swapped arguments would still compile; callers must keep to
    // the order of the fields.
    DigSettings(float minDigRadius, float maxDigRadius, float minDigStrength, float digStrength,
                float digOperationDuration, float playerDigFrequency, bool tapToDig, bool digWhileMoving)
        : MinDigRadius(minDigRadius),
          MaxDigRadius(maxDigRadius),
          MinDigStrength(minDigStrength),
          DigStrength(digStrength),
          DigOperationDuration(digOperationDuration),
          PlayerDigFrequency(playerDigFrequency),
          TapToDig(tapToDig),
          DigWhileMoving(digWhileMoving) {}
};
