/*
 * Settles the platform kind and the language once, in the constructor, then relays quit and pause
 * to subscribers.
 */
#include "engine/services/DeviceInfo.hpp"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "engine/log/Log.hpp"
#include "engine/services/DeviceSettings.hpp"

namespace engine {

namespace {

std::string LanguageFromEnvironment() {
    // The first variable that is set and not empty wins, so LC_ALL=vi_VN beats LANG=en_US.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

DeviceInfo::DeviceInfo(const DeviceSettings& settings)
    : m_headless(settings.headless), m_development(settings.development) {
    // An unknown name only warns; m_platform then keeps the Android value of its member
    // initializer.
    if (settings.platform == "ios") m_platform = PlatformKind::Ios;
    else if (settings.platform == "desktop") m_platform = PlatformKind::Desktop;
    else if (settings.platform == "android") m_platform = PlatformKind::Android;
    else Log::Warning("unknown platform kind %s; running as android", settings.platform.c_str());
    m_language = LanguageCode(settings.language.empty() ? LanguageFromEnvironment() : settings.language);
}

std::string DeviceInfo::LanguageCode(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

void DeviceInfo::OpenUrl(const std::string& address) {
    Log::Info("open address %s", address.c_str());
    if (m_headless) return;
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("the system could not open %s: %s", address.c_str(), SDL_GetError());
}

void DeviceInfo::SetNeverSleep() {
    m_neverSleep = true;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_DisableScreenSaver();
}

void DeviceInfo::RaiseQuit() {
    if (m_quitRaised) return;
    // Set before the event is raised, so a handler that calls RaiseQuit again returns at once
    // instead of recursing.
    m_quitRaised = true;
    quitEvent.Raise();
}

void DeviceInfo::RaisePause(bool paused) {
    // Stored first, so handlers that ask IsPaused() see the new state. Unlike quit, a repeated
    // value is raised again.
    m_paused = paused;
    pauseEvent.Raise(paused);
}

}  // namespace engine
