#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/MainController.hpp"
#include "core/ModelFixture.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/services/LocalAdService.hpp"
#include "engine/time/Clock.hpp"
#include "services/AdsManager.hpp"

namespace velspan::testing {

// The model on its own preference file (every game static reset), a runtime stepped frame by frame, a manual wall clock and
// device services whose files live in a folder of the test's own. StartServices makes the bundle
// (settings as on the command line) and binds it.
class ServicesFixture : public ModelFixture, public RuntimeFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        static std::atomic<int> counter{0};
        m_dataDir = std::filesystem::temp_directory_path() /
                    ("velspan-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_dataDir);
    }

    void TearDown() override {
        m_servicesScope.reset();
        m_services.reset();
        ModelFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_dataDir, ec);
    }

    engine::DeviceServices& StartServices(const std::vector<std::string>& settings = {},
                                          const std::string& platform = "android",
                                          const std::filesystem::path& remoteFile = {}) {
        m_servicesScope.reset();
        m_services.reset();
        engine::DeviceSettings s;
        s.dataDir = m_dataDir;
        s.platform = platform;
        s.language = "en";
        s.headless = true;
        s.remoteConfigFile = remoteFile;
        s.AddSettings(settings);
        m_services = std::make_unique<engine::DeviceServices>(s);
        m_services->Attach(runtime);
        m_servicesScope = std::make_unique<engine::DeviceServicesScope>(*m_services);
        return *m_services;
    }

    engine::DeviceServices& Services() { return *m_services; }
    engine::LocalAdService& LocalAds() { return m_services->LocalAds(); }
    const std::filesystem::path& DataDir() const { return m_dataDir; }

    // Every JSON line written to a file under the data folder so far.
    std::vector<nlohmann::json> ReadLines(const std::string& fileName) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(m_dataDir / fileName);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The event names of those lines, in order.
    std::vector<std::string> EventNames(const std::string& fileName) const {
        std::vector<std::string> names;
        for (const nlohmann::json& line : ReadLines(fileName)) names.push_back(line.at("event").get<std::string>());
        return names;
    }
    void ClearEventFiles() {
        std::error_code ec;
        std::filesystem::remove(m_dataDir / "analytics.jsonl", ec);
        std::filesystem::remove(m_dataDir / "attribution.jsonl", ec);
    }

    engine::ManualClock m_clock{1767268800, 0};  // 2026-01-01 12:00:00 UTC, zone UTC
    engine::ClockScope m_clockScope{m_clock};

private:
    std::filesystem::path m_dataDir;
    std::unique_ptr<engine::DeviceServices> m_services;
    std::unique_ptr<engine::DeviceServicesScope> m_servicesScope;
};

}  // namespace velspan::testing
