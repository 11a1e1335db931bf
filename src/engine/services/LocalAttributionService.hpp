#pragma once
#include <filesystem>

#include "engine/services/AttributionService.hpp"

namespace engine {

// Attribution of this build: the same JSON lines, every parameter of type "string".
class LocalAttributionService final : public AttributionService {
public:
    static constexpr const char* FILE_NAME = "attribution.jsonl";

    explicit LocalAttributionService(std::filesystem::path file) : m_file(std::move(file)) {}

    void TrackEvent(const std::string& name, const AttributionValues& values) override;

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace engine
