/*
 * Checks that a new record brings its own GUID and that its key/value pairs behave as a plain list
 * searched from the front. The second test changes one record step by step, so its expectations
 * depend on the calls above them.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/framework/save/ObjectSaveData.h"

TEST(ObjectSaveData, EveryRecordGetsAFreshLowerCaseGuid) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        ObjectSaveData record;
        EXPECT_TRUE(std::regex_match(record.guid, form)) << record.guid;
        // Only the GUID from construction goes into the set, so 200 records must give 200 entries;
        // the one from CreateGUID is compared just with its predecessor.
        seen.insert(record.guid);
        const std::string before = record.guid;
        record.CreateGUID();
        EXPECT_NE(record.guid, before);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(ObjectSaveData, KeyedValuesUseTheFirstPairWithTheKey) {
    ObjectSaveData record;
    EXPECT_FALSE(record.IsKeyExists("active"));
    EXPECT_EQ(record.GetValueByKey("active"), nullptr);

    record.ChangeGenericValue("active", true);  // no pair yet: nothing happens
    EXPECT_TRUE(record.genericValues.empty());

    record.AddGenericValue("active", false);
    record.AddGenericValue("active", 5);  // no duplicate check
    record.AddGenericValue("moneySpent", 40);
    EXPECT_EQ(record.genericValues.size(), 3u);
    EXPECT_FALSE(record.IsKeyExists("Active"));  // exact comparison

    // The list is now active=false, active=5, moneySpent=40. Changing "active" stops at index 0
    // and leaves the 5 at index 1 as it was.
    record.ChangeGenericValue("active", true);
    ASSERT_NE(record.GetValueByKey("active"), nullptr);
    EXPECT_EQ(*record.GetValueByKey("active"), GenericKeyValuePair::AnyValue(true));
    EXPECT_EQ(record.genericValues[1].Value, GenericKeyValuePair::AnyValue(5));
    EXPECT_EQ(*record.GetValueByKey("moneySpent"), GenericKeyValuePair::AnyValue(40));
    EXPECT_EQ(record.GetValueByKey("isUnlocked"), nullptr);

    record.SetGenericValue("moneySpent", 45);    // present: changed in place
    record.SetGenericValue("isUnlocked", true);  // absent: appended once
    record.SetGenericValue("isUnlocked", false);
    EXPECT_EQ(record.genericValues.size(), 4u);
    EXPECT_EQ(record.genericValues[2].Value, GenericKeyValuePair::AnyValue(45));
    EXPECT_EQ(*record.GetValueByKey("isUnlocked"), GenericKeyValuePair::AnyValue(false));
}
