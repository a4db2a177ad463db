/*
 * Checks which path the SDK settings are read from and what is left in memory after a good or a
 * failed load. SdkSettingsFile keeps its sections in static state, so the fixture clears them
 * after a test and removes the file it may have written. The log capture lives as long as the
 * fixture and shows what a failed load reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/sdk/SdkSettingsFile.h"
#include "platform/log/Log.h"

namespace {

class SdkSettingsFileTest : public ::testing::Test {
protected:
    SdkSettingsFileTest() {
        // The test's own name is part of the file name, so two tests of this fixture never write
        // to the same file.
        path = std::filesystem::temp_directory_path() /
               ("digsite_sdksettings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    }
    ~SdkSettingsFileTest() override {
        SdkSettingsFile::Clear();
        // The overload with an error code doesn't throw, as a destructor must not; the file may
        // never have been written or be gone already.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    std::filesystem::path path;
    LogCapture log;
};

TEST_F(SdkSettingsFileTest, TheFlagWinsOverTheEnvironment) {
    const char* before = std::getenv(SdkSettingsFile::environmentVariable);
    // Copied into a string because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string kept = before ? before : "";
    setenv(SdkSettingsFile::environmentVariable, "/from/environment.json", 1);
    EXPECT_EQ(SdkSettingsFile::ChoosePath("/from/flag.json"), "/from/flag.json");
    EXPECT_EQ(SdkSettingsFile::ChoosePath(""), "/from/environment.json");
    unsetenv(SdkSettingsFile::environmentVariable);
    EXPECT_EQ(SdkSettingsFile::ChoosePath(""), "");
    // If the variable wasn't set at the start, the unsetenv above has already restored that state.
    if (before) setenv(SdkSettingsFile::environmentVariable, kept.c_str(), 1);
}

TEST_F(SdkSettingsFileTest, SectionsOfAGoodFileAndNoneOfABadOne) {
    std::ofstream(path) << R"({"QuarnSdkData": {"max_appLovinSdkKey": "k"}, "hub": {"x": 1}})";
    ASSERT_TRUE(SdkSettingsFile::Load(path.string()));
    ASSERT_NE(SdkSettingsFile::Section("QuarnSdkData"), nullptr);
    EXPECT_EQ(SdkSettingsFile::Section("hub")->at("x"), 1);
    EXPECT_EQ(SdkSettingsFile::Section("other"), nullptr);
    EXPECT_EQ(SdkSettingsFile::path(), path.string());

    // One text breaks off inside a string, one has a bare word as a value, and the last is valid
    // JSON but not an object. The marker word in them reveals a log line that quotes the file's
    // content.
    const char* const badTexts[] = {R"({"QuarnSdkData": {"max_appLovinSdkKey": "SECRET-1)",
                                    R"({"QuarnSdkData": SECRET-1})", R"("SECRET-1")"};
    for (const char* text : badTexts) {
        // Cleared on each pass, so the single error counted below belongs to this text alone.
        log.Clear();
        std::ofstream(path) << text;
        EXPECT_FALSE(SdkSettingsFile::Load(path.string())) << text;
        // On the first pass the good file's section was still loaded, so a failed load has to drop
        // the old sections too.
        EXPECT_EQ(SdkSettingsFile::Section("QuarnSdkData"), nullptr);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(path.string()));
        EXPECT_FALSE(log.Contains("SECRET")) << text;
    }
    std::filesystem::remove(path);
    // A named file that doesn't exist is a failure, whereas an empty path means no file is wanted
    // and succeeds.
    EXPECT_FALSE(SdkSettingsFile::Load(path.string()));
    EXPECT_TRUE(SdkSettingsFile::Load(""));
}

}  // namespace
