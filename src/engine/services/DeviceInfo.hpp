#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Event.hpp"

namespace engine {

class DeviceSettings;

enum class PlatformKind { Android, Ios, Desktop };

// The operating system as the game sees it: the platform kind, the application identifier, the
// system language and its number culture, opening an address, keeping the screen awake, and
// the application's quit and pause notifications. The app raises quit and pause from its event
// loop; the ad stand-in raises pause around a video, as a full-screen ad does on a phone.
class DeviceInfo {
public:
    static constexpr const char* APPLICATION_ID = "com.drelvik.velspan";

    explicit DeviceInfo(const DeviceSettings& settings);
    DeviceInfo(const DeviceInfo&) = delete;
    DeviceInfo& operator=(const DeviceInfo&) = delete;

    PlatformKind Platform() const { return m_platform; }
    bool IsAndroid() const { return m_platform == PlatformKind::Android; }
    // True in a development run: keyboard stand-ins and instant grants are allowed there only.
    bool IsDevelopment() const { return m_development; }
    bool IsIos() const { return m_platform == PlatformKind::Ios; }
    std::string ApplicationId() const { return APPLICATION_ID; }

    // Lower-case ISO 639 code ("en", "vi"); "en" when nothing says otherwise.
    const std::string& SystemLanguage() const { return m_language; }
    bool IsVietnamese() const { return m_language == "vi"; }
    // "vi" (groups with ".", decimals with ",") for Vietnamese, else "en-US" ("," and ".").
    std::string NumberCulture() const { return IsVietnamese() ? "vi" : "en-US"; }
    char GroupSeparator() const { return IsVietnamese() ? '.' : ','; }
    char DecimalSeparator() const { return IsVietnamese() ? ',' : '.'; }

    // Logs the address, then asks the system to open it (never in a headless run).
    void OpenUrl(const std::string& address);
    // The screen never sleeps while the game runs.
    void SetNeverSleep();
    bool IsNeverSleep() const { return m_neverSleep; }

    // Raised once, on the first RaiseQuit, before anything is destroyed.
    Event<> quitEvent;
    // The application entering (true) or leaving (false) the background.
    Event<bool> pauseEvent;
    void RaiseQuit();
    void RaisePause(bool paused);
    bool IsPaused() const { return m_paused; }

    // "vi_VN.UTF-8", "vi-VN", "VI" -> "vi"; "", "C", "POSIX" -> "en".
    static std::string LanguageCode(std::string_view locale);

private:
    PlatformKind m_platform = PlatformKind::Android;
    std::string m_language = "en";
    bool m_headless = false;
    bool m_neverSleep = false;
    bool m_quitRaised = false;
    bool m_development = false;
    bool m_paused = false;
};

}  // namespace engine
