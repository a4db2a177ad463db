/*
 * Checks the static Utility helpers: number shortening, clock text, splitting an amount into
 * denominations, linear remapping and random rotations. Most tests walk a table of cases, so a new
 * edge case is one more row. Two tests lean on shared state: CalculateMoney with one argument
 * reads a GameDataManager that the test adds to a TestEngine, and the rotation test reseeds the
 * global Random to replay the same draws.
 */
#include "game/framework/util/Utility.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/framework/data/GameDataManager.h"
#include "platform/engine/Random.h"
#include "support/TestEngine.h"

namespace {

// The unit is chosen before rounding, so 999999 becomes 999.999 thousands and prints as 1000K, not
// 1M. Thousands keep at most one decimal, millions two and billions three, with trailing zeros
// dropped: 1234500000 gives 1.2345 and so 1.235B. There is no unit above B.
TEST(UtilityToKMB, ShortensPastEachThousandWithItsOwnDecimals) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {-999, "-999"},
        {12.5, "12.5"},
        {1000, "1K"},
        {1001, "1K"},
        {1500, "1.5K"},
        {12345, "12.3K"},
        {1250, "1.3K"},    // halves go away from zero
        {-1250, "-1.3K"},  // on both sides
        {1050, "1.1K"},
        {-1500, "-1.5K"},
        {999999, "1000K"},  // rounded up but still in thousands
        {1000000, "1M"},
        {1234567, "1.23M"},
        {1235000, "1.24M"},
        {999999999, "1000M"},
        {1234500000, "1.235B"},
        {2500000000.0, "2.5B"},
        {-2500000000.0, "-2.5B"},
        {1e12, "1000B"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::ToKMB(c.number), c.text) << "for " << c.number;
}

// Fractions are cut, not rounded: 59.99 stays 00:59 and 75.5 gives 01:15. Minutes never roll over
// into hours, so 6000 seconds read 100:00, and -0.4 is cut to zero without a minus sign.
TEST(UtilityConvertSecondsToMinSecString, WritesWholeMinutesAndSecondsWithTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {75.5f, "01:15"}, {9.9f, "00:09"},    {600.0f, "10:00"},   {0.0f, "00:00"},  {59.99f, "00:59"},
        {60.0f, "01:00"}, {3599.0f, "59:59"}, {6000.0f, "100:00"}, {-0.4f, "00:00"},  // a countdown that ran
                                                                                      // a frame past its end
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::ConvertSecondsToMinSecString(c.seconds), c.text) << "for " << c.seconds;
}

TEST(UtilityCalculateMoney, PaysLargestFirstAndDropsWhatNoDenominationCovers) {
    struct Case {
        const char* name;
        std::vector<int> denominations;
        int value;
        std::vector<int> expected;
    };
    // The first row runs 67 - 50 = 17, - 10 = 7, - 5 = 2, then two ones. Denominations of 0 or
    // below have to be passed over, because subtracting them would never bring the remainder down.
    const Case cases[] = {
        {"mixed", {1, 5, 10, 50}, 67, {50, 10, 5, 1, 1}},
        {"several of the largest", {1, 5, 10, 50}, 160, {50, 50, 50, 10}},
        {"remainder dropped", {5, 10}, 13, {10}},
        {"below the smallest", {5, 10}, 4, {}},
        {"no denominations", {}, 67, {}},
        {"value 0", {1, 5}, 0, {}},
        {"negative value", {1, 5}, -7, {}},
        {"a denomination of 0 adds nothing", {0, 5}, 12, {5, 5}},
        {"negative denominations add nothing", {-5, 2}, 7, {2, 2, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::CalculateMoney(c.value, c.denominations), c.expected) << c.name;
}

TEST(UtilityCalculateMoney, TakesTheGameWideDenominationsFromGameDataManager) {
    TestEngine engine;
    // Must run before the GameDataManager is added below: it pins down that a missing manager
    // gives an empty result and a log entry.
    EXPECT_TRUE(Utility::CalculateMoney(10).empty());
    EXPECT_TRUE(engine.log().Contains("CalculateMoney needs a GameDataManager"));

    GameData authored;
    authored.moneyAmountsInGame = {1, 5, 10, 50};
    GameObject::Create("Data").AddComponent<GameDataManager>(authored);
    EXPECT_EQ(Utility::CalculateMoney(67), (std::vector<int>{50, 10, 5, 1, 1}));
}

// The expected values follow outMin + (value - inMin) / (inMax - inMin) * (outMax - outMin). For 2
// in 1..3 onto 10..20 that is 10 + 0.5 * 10 = 15. Either range may run backwards, as in 10..0,
// where 0 is the far end and maps to 1.
TEST(UtilityMapValue, MapsLinearlyWithoutClamping) {
    struct Case {
        float value, inMin, inMax, outMin, outMax, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50}, {15, 0, 10, 0, 100, 150}, {-5, 0, 10, 0, 100, -50},
        {0, 10, 0, 0, 1, 1},    {2, 1, 3, 10, 20, 15},    {0.5f, 0, 1, 1, 0, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Utility::MapValue(c.value, c.inMin, c.inMax, c.outMin, c.outMax), c.expected);
}

TEST(UtilityGetRandomRotation, TakesThreeDrawsOfZeroTo360AsRadians) {
    Random::InitState(7);
    const float x = Random::Range(0.0f, 360.0f);
    const float y = Random::Range(0.0f, 360.0f);
    const float z = Random::Range(0.0f, 360.0f);
    // The same seed again makes GetRandomRotation draw the three values just recorded, in the same
    // order.
    Random::InitState(7);
    const Quaternion rotation = Utility::GetRandomRotation();

    // The rightmost factor of a quaternion product acts first, so the turn is about z, then x,
    // then y. Swapping factors gives a different rotation.
    const Quaternion aboutZThenXThenY = Math::AngleAxis(y * Math::Rad2Deg, Math::up) *
                                        Math::AngleAxis(x * Math::Rad2Deg, Math::right) *
                                        Math::AngleAxis(z * Math::Rad2Deg, Math::forward);
    // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(Math::Dot(rotation, aboutZThenXThenY)), 1.0f, 1e-5f);
    EXPECT_NEAR(Math::Dot(rotation, rotation), 1.0f, 1e-5f);
}

}  // namespace
