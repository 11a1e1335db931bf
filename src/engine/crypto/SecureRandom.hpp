#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// n bytes from the system's cryptographically secure source; none (logged) if it cannot deliver.
std::optional<std::vector<std::uint8_t>> SecureRandomBytes(std::size_t n);

}  // namespace engine
