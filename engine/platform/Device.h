// What the desktop tells about itself in place of a phone's system calls: a machine id for a
// stable device identifier, the language of the user's locale, the clipboard and a rumble
// device. SDL types stay inside the .cpp.
#pragma once

#include <string>

namespace engine {

class Device {
  public:
    // The machine id (/etc/machine-id, else /var/lib/dbus/machine-id, else the host name);
    // empty when none can be read.
    static std::string MachineId();
    // The language of the locale ($LC_ALL, $LC_MESSAGES, $LANG): "zh_CN.UTF-8" gives "zh-CN",
    // "C", "POSIX" or nothing gives "en".
    static std::string LocaleLanguage();
    // Puts `text` on the clipboard: the system's through SDL when a window runs, and always
    // the process's own copy (read back by ClipboardText, also headless).
    static void SetClipboardText(const std::string& text);
    static std::string ClipboardText();
    // A short rumble of `milliseconds` on the first haptic device, when SDL finds one and a
    // window runs; otherwise nothing. Returns whether a device played it.
    static bool Rumble(int milliseconds);

    Device() = delete;
};

}  // namespace engine
