/*
 * Checks that resources are found by type and name together, that they vanish with their engine,
 * and that text from a file is read afresh on each request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/Resources.h"
#include "support/TestEngine.h"

namespace {

// Shares a name with the text assets below, to show that a look-up keeps the types apart.
struct Store {
    std::string log;
};

TEST(Resources, FoundByTypeAndNameInTheOrderAddedAndGoneWithTheEngine) {
    {
        TestEngine engine;
        Resources::Add("Settings", TextAsset::FromText("first", "{}"));
        Resources::Add("Other", TextAsset::FromText("other", "x"));
        Resources::Add("Settings", TextAsset::FromText("second", "[]"));
        Resources::Add("Settings", std::make_shared<Store>());
        const auto texts = Resources::LoadAll<TextAsset>("Settings");
        // Four items were added, three of them under this name, but one of those is a Store.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->origin(), "first");
        EXPECT_EQ(texts[1]->text(), "[]");
        EXPECT_EQ(Resources::LoadAll<Store>("Settings").size(), 1u);
        EXPECT_TRUE(Resources::LoadAll<TextAsset>("Missing").empty());
    }
    TestEngine next;
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Settings").empty());
}

TEST(Resources, FileTextIsReadAtEachLookUpAndAMissingFileThrows) {
    TestEngine engine;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("digsite_resource_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    // Made before the file is written, so the file is needed only when text is called.
    const auto asset = TextAsset::FromFile(path.string());
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(path) << "one";
    EXPECT_EQ(asset->text(), "one");
    std::ofstream(path) << "two";
    EXPECT_EQ(asset->text(), "two");
    std::filesystem::remove(path);
    EXPECT_THROW(asset->text(), ResourceError);
}

}  // namespace
