/*
 * Tests how configuration text is read as numbers and flags, and how the local remote config
 * service moves values from a file to its callers. A fetch reads the remote file after a set
 * delay, and a separate activation makes the fetched values visible, with defaults behind them.
 * Tasks finish only as frames are run, so tests start a task, step the frames and then look at the
 * result. Activated values are also stored in the data folder, where a later service instance
 * picks them up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "engine/services/DeviceSettings.hpp"
#include "engine/services/LocalRemoteConfigService.hpp"
#include "engine/services/ServiceScheduler.hpp"
#include "engine/services/ServiceTestDir.hpp"

namespace engine {
namespace {

TEST(ConfigValue, ReadsTextAsNumbersAndFlags) {
    struct Case {
        std::optional<std::string> text;
        std::optional<int64_t> whole;
        std::optional<bool> flag;
        bool boolean;
    };
    // The columns are the text, the expected TryLong, the expected TryBoolean and the expected
    // BooleanValue. For example, "1" is both the number 1 and true, while "42" is a number but no
    // flag, so BooleanValue falls back to false.
    const std::vector<Case> cases = {
        {"42", 42, std::nullopt, false},
        {"+7", 7, std::nullopt, false},
        {"-9223372036854775808", INT64_MIN, std::nullopt, false},
        {"9223372036854775808", std::nullopt, std::nullopt, false},  // out of range
        {"1", 1, true, true},
        {"0", 0, false, false},
        {"TRUE", std::nullopt, true, true},
        {"False", std::nullopt, false, false},
        {" 5", std::nullopt, std::nullopt, false},
        {"5 ", std::nullopt, std::nullopt, false},
        {"2.5", std::nullopt, std::nullopt, false},
        {"+-5", std::nullopt, std::nullopt, false},
        {"", std::nullopt, std::nullopt, false},
        {std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        ConfigValue v{c.text, c.text ? ConfigValue::Source::Remote : ConfigValue::Source::Absent};
        const std::string label = c.text.value_or("(absent)");
        EXPECT_EQ(v.TryLong(), c.whole) << label;
        // LongValue gives 0 both for "0" and for text that is no number; TryLong is what tells
        // them apart.
        EXPECT_EQ(v.LongValue(), c.whole.value_or(0)) << label;
        EXPECT_EQ(v.TryBoolean(), c.flag) << label;
        EXPECT_EQ(v.BooleanValue(), c.boolean) << label;
    }
}

class LocalRemoteConfigServiceTest : public ::testing::Test, public RuntimeFixture {
protected:
    // Builds a service over the test's folder. With nullopt no remote file is configured, so a
    // fetch has nothing to read. The data folder is the same on repeated calls, so a later service
    // sees what an earlier one stored.
    std::unique_ptr<LocalRemoteConfigService> Make(const std::optional<std::string>& remoteJson) {
        DeviceSettings s;
        s.dataDir = dir.Path();
        // Half a second is 30 frames at 60 frames a second; the tests run 32 to be clearly past
        // it.
        s.AddSettings({"remote.delay=0.5"});
        if (remoteJson) {
            s.remoteConfigFile = dir / "remote.json";
            std::ofstream(s.remoteConfigFile) << *remoteJson;
        }
        scheduler.Attach(runtime);
        return std::make_unique<LocalRemoteConfigService>(s, scheduler);
    }
    test::ServiceTestDir dir;
    ServiceScheduler scheduler;
};

TEST_F(LocalRemoteConfigServiceTest, GetReadsActiveThenDefaultThenNothing) {
    auto service = Make(R"({"A": "remote", "N": 12, "F": true})");
    service->SetDefaults({{"A", std::string("default")}, {"B", int64_t{5}}, {"C", false}});
    // The remote file already holds another value for A, but nothing is read from it until a fetch
    // has been activated.
    EXPECT_EQ(service->GetValue("A").StringValue(), "default");
    EXPECT_EQ(service->GetValue("A").source, ConfigValue::Source::Default);
    EXPECT_EQ(service->GetValue("B").LongValue(), 5);
    EXPECT_EQ(service->GetValue("C").StringValue(), "false");
    EXPECT_FALSE(service->GetValue("missing").HasValue());

    Task<bool> task = service->FetchAndActivateAsync();
    Frames(32);
    ASSERT_TRUE(task->done);
    EXPECT_TRUE(task->Succeeded());
    EXPECT_EQ(service->GetValue("A").StringValue(), "remote");
    EXPECT_EQ(service->GetValue("A").source, ConfigValue::Source::Remote);
    EXPECT_EQ(service->GetValue("N").LongValue(), 12);
    EXPECT_TRUE(service->GetValue("F").BooleanValue());
    // B is not in the remote file, so activation must leave its default in reach.
    EXPECT_EQ(service->GetValue("B").LongValue(), 5);
}

TEST_F(LocalRemoteConfigServiceTest, TasksEndAfterTheirDelayOnTheMainThread) {
    auto service = Make(R"({"A": "1"})");
    std::vector<std::string> order;
    Task<bool> fetch = service->FetchAsync(0, [&](const TaskState<bool>& t) {
        order.push_back(t.Succeeded() ? "fetched" : "fetch failed");
    });
    // 29 frames are just short of the half second, and the 3 after them go past it.
    Frames(29);
    EXPECT_FALSE(fetch->done);
    Frames(3);
    EXPECT_TRUE(fetch->done);
    EXPECT_EQ(order, std::vector<std::string>{"fetched"});
    EXPECT_FALSE(service->GetValue("A").HasValue()) << "a fetch alone activates nothing";
}

TEST_F(LocalRemoteConfigServiceTest, ContinuationsCanBeHeldOnTheMainThreadQueue) {
    auto service = Make(R"({"A": "1"})");
    // With the queue on hold, a finished fetch parks its continuation there until the test
    // releases it by index.
    runtime.MainThread().SetHold(true);
    bool ran = false;
    service->FetchAsync(0, [&](const TaskState<bool>&) { ran = true; });
    Frames(40);
    EXPECT_FALSE(ran);
    ASSERT_EQ(runtime.MainThread().HeldCount(), 1u);
    runtime.MainThread().Release(0);
    EXPECT_TRUE(ran);
}

TEST_F(LocalRemoteConfigServiceTest, NoFileOrABadFileIsAFailedFetch) {
    // The cases are no file, valid JSON that is not an object, and text that does not parse.
    for (const std::optional<std::string>& remote : {std::optional<std::string>{}, std::optional<std::string>{"[1, 2]"},
                                                     std::optional<std::string>{"{ broken"}}) {
        auto service = Make(remote);
        Task<bool> fetch = service->FetchAsync(0);
        // Both tasks are started before any frame runs, so one run of 32 frames covers the delay
        // of both.
        Task<bool> activate = service->FetchAndActivateAsync();
        Frames(32);
        EXPECT_TRUE(fetch->done);
        EXPECT_FALSE(fetch->Succeeded()) << remote.value_or("(no file)");
        EXPECT_FALSE(activate->Succeeded()) << remote.value_or("(no file)");
    }
}

TEST_F(LocalRemoteConfigServiceTest, ValuesOfOtherTypesAreSkippedAndLogged) {
    Log::CaptureBegin();
    // A number with a fraction is kept as its text, while a list, an object and null have no text
    // form here and are dropped by key.
    auto service = Make(R"({"LIST": [1], "OBJECT": {}, "NULL": null, "OK": 2.5})");
    service->FetchAndActivateAsync();
    Frames(32);
    const std::string log = Log::CaptureEnd();
    EXPECT_FALSE(service->GetValue("LIST").HasValue());
    EXPECT_FALSE(service->GetValue("NULL").HasValue());
    EXPECT_EQ(service->GetValue("OK").StringValue(), "2.5");
    for (const char* key : {"LIST", "OBJECT", "NULL"}) EXPECT_NE(log.find(key), std::string::npos) << key;
}

TEST_F(LocalRemoteConfigServiceTest, ActiveValuesOutliveTheProcessAndADamagedCopyIsKeptAside) {
    {
        auto service = Make(R"({"A": "kept"})");
        service->FetchAndActivateAsync();
        Frames(32);
    }
    // This service has no remote file and fetches nothing, so "kept" can only come from the stored
    // copy.
    EXPECT_EQ(Make(std::nullopt)->GetValue("A").StringValue(), "kept");

    std::ofstream(dir / LocalRemoteConfigService::ACTIVE_FILE_NAME) << "{ damaged";
    Log::CaptureBegin();
    // A damaged copy counts as no active values: the key is absent, the damage is logged and the
    // file is renamed, not deleted.
    EXPECT_FALSE(Make(std::nullopt)->GetValue("A").HasValue());
    EXPECT_NE(Log::CaptureEnd().find("damaged"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "remote-config-active.json.damaged-1"));
}

TEST_F(LocalRemoteConfigServiceTest, AFailedFetchStillActivatesWhatAnEarlierOneBrought) {
    auto service = Make(R"({"A": "first"})");
    // This fetch brings the values in without activating them, so they are still waiting when the
    // file disappears.
    service->FetchAsync(0);
    Frames(32);
    std::filesystem::remove(dir / "remote.json");
    Task<bool> activate = service->FetchAndActivateAsync();
    Frames(32);
    // The second fetch finds no file, yet the task succeeds because the values from the first one
    // were there to activate.
    EXPECT_TRUE(activate->Succeeded());
    EXPECT_EQ(service->GetValue("A").StringValue(), "first");
}

}  // namespace
}  // namespace engine
