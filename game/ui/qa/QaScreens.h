#pragma once
// Opens a screen that a picture cannot otherwise reach from the command line. In a running level:
// the pause popup through the pause button, and the level-failed screen by ending the level as
// lost. On the map: the upgrade screen, and the decoration room through the map's decoration button.
#include "core/util/QaTools.h"

#if GRILLMOOR_QA_TOOLS

#include <string>

namespace engine {
class HeadlessDriver;
}

struct QaScreens {
    // True for the screens that open over a running level, false for those of the map.
    static bool InLevel(const std::string& screen) { return screen == "pause" || screen == "failed"; }
    // Opens `screen` ("pause", "failed", "upgrade" or "decoration") and runs until it is shown;
    // false, with one log line, for an unknown name or where that screen cannot open.
    static bool Open(const std::string& screen, engine::HeadlessDriver& driver);
};

#endif
