#pragma once
// Asks the system gallery to list a saved picture. The desktop has no system gallery, so the
// request goes to the engine's gallery stand-in, which records it.
#include <string>

#include "engine/core/Component.h"

class RefreshAndroidGallery : public engine::Behaviour {
public:
    RefreshAndroidGallery() { receivesFrameCalls_ = false; }
    static void RefreshGallery(const std::string& path);
};
