/*
 * Answers questions about the machine from files, environment variables and SDL, trying sources in
 * order until one gives a result. The clipboard copy and the haptic device are process-wide
 * statics; the two SDL-backed calls first check that video was initialised, so they do nothing
 * with SDL in a headless run.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

// A missing or unreadable file gives an empty string, which MachineId takes as a cue to try the
// next source.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::mutex& clipboardLock() {
    static std::mutex m;
    return m;
}

std::string& clipboard() {
    static std::string text;
    return text;
}

}  // namespace

std::string Device::MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = FirstLine(path);
        if (!id.empty()) return id;
    }
    // Zero-filled and passed one byte short, so the name stays terminated even when it is cut off.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) return host;
    return {};
}

std::string Device::LocaleLanguage() {
    std::string locale;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    // Drops the encoding and modifier before the test below, so "C.UTF-8" becomes "C" and gives
    // "en", while "de_DE@euro" gives "de-DE".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    for (char& c : locale)
        if (c == '_') c = '-';
    return locale;
}

void Device::SetClipboardText(const std::string& text) {
    {
        std::lock_guard lock(clipboardLock());
        clipboard() = text;
    }
    // Outside the lock, so a slow system clipboard doesn't hold up readers of the process's copy.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Device::ClipboardText() {
    std::lock_guard lock(clipboardLock());
    return clipboard();
}

bool Device::Rumble(int milliseconds) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;  // headless runs never touch devices
    // Opened once, on the first call with video running. A failure is kept as null too, so a
    // device plugged in later is not looked for.
    static SDL_Haptic* haptic = [] {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1)
            return static_cast<SDL_Haptic*>(nullptr);
        SDL_Haptic* h = SDL_HapticOpen(0);
        if (h && SDL_HapticRumbleInit(h) != 0) {
            SDL_HapticClose(h);
            h = nullptr;
        }
        return h;
    }();
    return haptic && SDL_HapticRumblePlay(haptic, 0.5f, static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace engine
