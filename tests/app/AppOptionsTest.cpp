/*
 * Checks the command-line parser from both sides: one long line of flags must come back as options
 * with converted values, and each malformed line must give no options and a non-empty message.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.hpp"

using velspan::ParseAppOptions;

TEST(AppOptions, ParsesEveryFlag) {
    std::string error;
    auto o = ParseAppOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--screenshot", "s.png",
                              "--remote-config", "rc.json", "--platform", "ios", "--language", "vi", "--clock",
                              "1700000000", "--seed", "7", "--dev", "--set", "ads.reward=never"},
                             error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->platform, "ios");
    EXPECT_EQ(o->clock, 1700000000);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_TRUE(o->dev);
    EXPECT_EQ(o->settings, (std::vector<std::string>{"ads.reward=never"}));
}

TEST(AppOptions, RejectsBadInput) {
    // Each inner list is a whole command line, so a missing value, a negative or half-numeric
    // count and a --set without "=" are each refused alone.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--platform", "web"}, {"--bogus"}, {"--set", "novalue"}}) {
        std::string error;
        EXPECT_FALSE(ParseAppOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
