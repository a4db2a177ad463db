/*
 * Checks the static settings in QuarnSdkData and the bounded text log behind QuarnSdkLogger. A
 * settings test writes a file, calls RefreshQuarnSdkData and reads the static fields: a good text
 * replaces them all, a bad one changes nothing and leaves one error in the log. Because the fields
 * are static and outlast a test, the fixture and the tests that set them by hand call Clear. The
 * log test follows one store from its leftover text through trimming to the clear made from the
 * view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/sdk/legacy/QuarnSdkConfig.h"
#include "game/sdk/legacy/QuarnSdkLogController.h"
#include "support/LegacySdkScene.h"

namespace {

// Gives each test its own settings file, registered as the resource that RefreshQuarnSdkData looks
// up. The file does not exist until Write is called.
class QuarnSdkDataFile : public ::testing::Test {
protected:
    QuarnSdkDataFile() {
        // The seed and the test's name keep the folders of different tests apart.
        folder = std::filesystem::temp_directory_path() /
                 ("digsite_sdkdata_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        QuarnSdkData::Clear();
        // Registered once and before the file exists; later refreshes see whatever Write has put
        // there since, so the asset does not have to be added again.
        Resources::Add(QuarnSdkData::resourceName, TextAsset::FromFile((folder / "QuarnSdkData.json").string()));
    }
    ~QuarnSdkDataFile() override {
        std::error_code ignored;
        // The overload with an error code is used because this runs in a destructor, where a
        // thrown exception would end the whole test program.
        std::filesystem::remove_all(folder, ignored);
    }

    // Opening the stream truncates the file, so each call replaces the earlier text, and the
    // temporary closes it before the function returns.
    void Write(const std::string& text) { std::ofstream(folder / "QuarnSdkData.json") << text; }

    // Members are built before the constructor's body runs, so the engine already exists when the
    // resource is added.
    TestEngine engine;
    std::filesystem::path folder;
};

TEST_F(QuarnSdkDataFile, EachReloadReplacesEveryValueAndIgnoresUnknownKeys) {
    Write(R"({"max_testModeEnabled": true, "max_adUnitAndroidRewarded": "unit-1", "not_a_field": [1, 2]})");
    ASSERT_TRUE(QuarnSdkData::RefreshQuarnSdkData());
    EXPECT_TRUE(QuarnSdkData::max_testModeEnabled);
    EXPECT_EQ(QuarnSdkData::max_adUnitAndroidRewarded, "unit-1");

    // Names neither of the two settings loaded before. Both must fall back to false and empty
    // instead of keeping their old values.
    Write(R"({"max_adUnitAndroidBanner": "banner-1"})");
    ASSERT_TRUE(QuarnSdkData::RefreshQuarnSdkData());
    EXPECT_FALSE(QuarnSdkData::max_testModeEnabled) << "a missing key reads as false";
    EXPECT_EQ(QuarnSdkData::max_adUnitAndroidRewarded, "");
    EXPECT_EQ(QuarnSdkData::max_adUnitAndroidBanner, "banner-1");
}

// A bad text keeps the values: the error names the file and what is wrong, never a piece of the text.
TEST_F(QuarnSdkDataFile, BadTextKeepsTheValuesAndItsErrorQuotesNoSecret) {
    Write(R"({"max_appLovinSdkKey": "good-key", "max_adUnitAndroidRewarded": "unit-1"})");
    ASSERT_TRUE(QuarnSdkData::RefreshQuarnSdkData());
    const char* const badTexts[] = {
        R"({"max_appLovinSdkKey": "SECRET-9f3a, "adjust_appToken": 1})",  // broken string
        R"({"max_appLovinSdkKey": SECRET-9f3a})",                           // bare word
        R"({"max_testModeEnabled": "SECRET-9f3a"})",                        // wrong kind
        R"(["SECRET-9f3a"])",                                               // not one object
    };
    for (const char* text : badTexts) {
        // Emptied on each round so that the count of one error below belongs to this text alone.
        engine.log().Clear();
        Write(text);
        EXPECT_FALSE(QuarnSdkData::RefreshQuarnSdkData()) << text;
        EXPECT_EQ(QuarnSdkData::max_appLovinSdkKey, "good-key");
        EXPECT_EQ(QuarnSdkData::max_adUnitAndroidRewarded, "unit-1");
        EXPECT_EQ(engine.log().CountLevel(LogLevel::Error), 1) << text;
        EXPECT_TRUE(engine.log().Contains((folder / "QuarnSdkData.json").string())) << text;
        EXPECT_FALSE(engine.log().Contains("SECRET")) << text;
        // The log kept for the view is a second place where a piece of the text could end up, so
        // it is searched as well.
        EXPECT_EQ(QuarnSdkLogger::GetLogText().find("SECRET"), std::string::npos);
    }
    std::filesystem::remove(folder / "QuarnSdkData.json");
    EXPECT_FALSE(QuarnSdkData::RefreshQuarnSdkData()) << "a file that cannot be read";
    EXPECT_EQ(QuarnSdkData::max_appLovinSdkKey, "good-key");
}

// The start goes on with the values it has: mediation and attribution still start.
TEST(QuarnSdkDataStart, BadTextDoesNotStopTheStart) {
    // The text breaks off after the colon, so the refresh done during the start fails.
    LegacySdkScene sdk(R"({"max_appLovinSdkKey": )");
    sdk.BootStarted();
    EXPECT_TRUE(QuarnSdkBase::Instance().IsInitialized());
    EXPECT_EQ(sdk.mediation.log.Count("InitializeSdk"), 1);
    EXPECT_TRUE(sdk.attribution.started());
    EXPECT_EQ(sdk.engine.log().CountContaining("QuarnSdkData.RefreshQuarnSdkData test settings cannot be read"), 1);
}

TEST(QuarnSdkDataStart, NoResourceKeepsTheValues) {
    TestEngine engine;
    QuarnSdkData::Clear();
    QuarnSdkData::android_ratingUri = "kept";
    EXPECT_FALSE(QuarnSdkData::RefreshQuarnSdkData());
    EXPECT_EQ(QuarnSdkData::android_ratingUri, "kept");
    // The value set above is static and would otherwise still be there for the next test.
    QuarnSdkData::Clear();
}

// The store is found and emptied on the first line; clearing before any line does nothing.
TEST(QuarnSdkLog, StoreIsEmptiedOnTheFirstLineAndClearedFromTheView) {
    TestEngine engine;
    auto store = std::make_shared<QuarnSdkLogAsset>();
    store->log = "left from an earlier run\n";
    Resources::Add(QuarnSdkLogger::QuarnSdkLogName, store);
    // No line has been logged yet, so the logger has not looked up the store and the old text
    // stays.
    QuarnSdkLogger::ClearLog();
    EXPECT_EQ(store->log, "left from an earlier run\n");

    QuarnSdkLogger::Log("QuarnSdkBase.REWARDED_Ready result: True");
    EXPECT_EQ(QuarnSdkLogger::GetLogText(), "QuarnSdkBase.REWARDED_Ready result: True\n");
    EXPECT_EQ(engine.log().Count("QuarnSdkBase.REWARDED_Ready result: True"), 1);
    for (std::size_t i = 0; i < QuarnSdkLogAsset::maxLines + 5; ++i) QuarnSdkLogger::Log("line " + std::to_string(i));
    EXPECT_EQ(std::count(store->log.begin(), store->log.end(), '\n'), static_cast<long>(QuarnSdkLogAsset::maxLines));
    EXPECT_EQ(store->log.rfind("line 5\n", 0), 0u) << "the oldest lines go first";

    QuarnSdkLogController& controller = engine.Spawn<QuarnSdkLogController>();
    controller.ClearLogFromUI();
    EXPECT_EQ(QuarnSdkLogger::GetLogText(), "");
}

}  // namespace
