/*
 * Pins the pass phrase's length, not counting the terminating null.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "BuildSettings.h"

TEST(BuildSettings, SavePassPhraseHasSeventeenCharacters) {
    EXPECT_EQ(std::strlen(BuildSettings::savePassPhrase), 17u);
}
