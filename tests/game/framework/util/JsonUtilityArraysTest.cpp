/*
 * Checks the JSON form of a list, an object whose single member Items holds the array, in both
 * directions. Writing is compared as exact text, reading back is compared with the original
 * entries, and unreadable input has to end in an empty list.
 */
#include "game/framework/util/JsonUtilityArrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PriceEntry {
    std::string id;
    int price = 0;
    // Comparing two vectors of entries in EXPECT_EQ needs this operator.
    bool operator==(const PriceEntry&) const = default;
};
// Generates the conversions between PriceEntry and JSON; a field left out of this list would not
// survive the round trip.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PriceEntry, id, price)

TEST(JsonUtilityArrays, WrapsTheArrayInAnObjectWithOneMemberItems) {
    EXPECT_EQ(JsonUtilityArrays<int>::ToJson({3, 1, 2}), R"({"Items":[3,1,2]})");
    EXPECT_EQ(JsonUtilityArrays<int>::ToJson({}), R"({"Items":[]})");
    EXPECT_EQ(JsonUtilityArrays<int>::ToJson({7}, true), "{\n    \"Items\": [\n        7\n    ]\n}");
}

TEST(JsonUtilityArrays, ReadsBackWhatItWrote) {
    const std::vector<PriceEntry> entries{{"gate", 250}, {"museum", 1200}};
    const std::string text = JsonUtilityArrays<PriceEntry>::ToJson(entries, true);
    EXPECT_EQ(JsonUtilityArrays<PriceEntry>::FromJson(text), entries);
}

TEST(JsonUtilityArrays, TextsThatAreNoSuchListGiveAnEmptyList) {
    struct Case {
        const char* name;
        const char* json;
        bool logged;
    };
    // A missing or null Items counts as an empty list and stays silent. Text that does not parse,
    // or parses to the wrong shape, also gives an empty list but logs a message.
    const Case cases[] = {
        {"no Items member", R"({"Other":[1]})", false},
        {"Items null", R"({"Items":null})", false},
        {"not JSON", R"({"Items":[1,)", true},
        {"a bare array", "[1,2]", true},
        {"items of another type", R"({"Items":["a"]})", true},
        {"Items not an array", R"({"Items":4})", true},
    };
    for (const Case& c : cases) {
        // A capture for each case keeps one case's message from satisfying the next.
        LogCapture log;
        EXPECT_TRUE(JsonUtilityArrays<int>::FromJson(c.json).empty()) << c.name;
        EXPECT_EQ(log.Contains("JsonUtilityArrays: the text could not be read"), c.logged) << c.name;
    }
}

}  // namespace
