#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.hpp"

namespace velspan::test {

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own for the running test: "<tmp>/velspan-<tag>-<pid>-<test name>".
inline std::filesystem::path TestFolder(const std::string& tag) {
    return std::filesystem::temp_directory_path() /
           ("velspan-" + tag + "-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The real game run to its end with these command-line words; returns its exit code.
inline int RunGame(const std::vector<std::string>& args) {
    std::string error;
    auto options = ParseAppOptions(args, error);
    EXPECT_TRUE(options) << error;
    App app(std::move(*options));
    return app.Run();
}

}  // namespace velspan::test
