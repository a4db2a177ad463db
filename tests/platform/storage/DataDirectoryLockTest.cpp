/*
 * Checks that a data folder can be locked by one holder at a time, that letting go frees it, and
 * that a refusal returns null with a message naming the folder.
 */
#include "platform/storage/DataDirectoryLock.h"

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(DataDirectoryLock, OneHolderPerFolderUntilItLetsGo) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("digsite-lock-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string error;
    auto first = DataDirectoryLock::Acquire(dir.string(), error);
    ASSERT_NE(first, nullptr) << error;

    // flock locks belong to the open file, so a second open in this process is refused like another
    // process would be.
    std::string secondError;
    EXPECT_EQ(DataDirectoryLock::Acquire(dir.string(), secondError), nullptr);
    EXPECT_NE(secondError.find(dir.string()), std::string::npos) << secondError;
    EXPECT_NE(secondError.find("in use"), std::string::npos) << secondError;

    first.reset();
    // The returned lock is a temporary, released at the end of this statement, before the folder
    // is removed.
    EXPECT_NE(DataDirectoryLock::Acquire(dir.string(), error), nullptr) << error;
    std::string missingError;
    // A missing folder is refused, not created.
    EXPECT_EQ(DataDirectoryLock::Acquire((dir / "missing").string(), missingError), nullptr);
    EXPECT_NE(missingError.find((dir / "missing").string()), std::string::npos) << missingError;
    fs::remove_all(dir);
}
