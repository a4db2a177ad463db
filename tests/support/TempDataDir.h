#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

// A data folder of its own per test run (named after the test and the process), removed afterwards.
struct TempDataDir {
    std::filesystem::path path;
    explicit TempDataDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("digsite-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~TempDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
