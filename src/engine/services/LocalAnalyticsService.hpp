#pragma once
#include <filesystem>

#include "engine/services/AnalyticsService.hpp"

namespace engine {

// Analytics of this build: each event is one JSON line appended to a file under the data folder,
//   {"event": "LEVEL_START", "parameters": [["game_level", "int", 7]]}
// the parameters an ordered array of [name, type, value], type "int" (32-bit), "long" (64-bit),
// "double" or "string".
class LocalAnalyticsService final : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit LocalAnalyticsService(std::filesystem::path file) : m_file(std::move(file)) {}

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int32_t value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace engine
