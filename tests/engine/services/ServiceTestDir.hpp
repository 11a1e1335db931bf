/*
 * Gives a test its own folder under the system's temporary directory and deletes it at the end.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace engine::test {

// A fresh folder for one test's service files, removed with it.
class ServiceTestDir {
public:
    ServiceTestDir() {
        // The process id separates test processes running in parallel, and the counter separates
        // folders within one process.
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path() /
                 ("velspan-device-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_path);
    }
    ~ServiceTestDir() {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the same folder twice.
    ServiceTestDir(const ServiceTestDir&) = delete;
    ServiceTestDir& operator=(const ServiceTestDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace engine::test
