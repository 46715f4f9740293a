/*
 * Forwards a saved picture's path to the engine's gallery service, keeping no state.
 */
#include "ui/settings/RefreshAndroidGallery.h"

#include "engine/core/Registry.h"
#include "engine/services/Gallery.h"

REGISTER_COMPONENT(RefreshAndroidGallery);

void RefreshAndroidGallery::RefreshGallery(const std::string& path) { engine::Gallery::RefreshGallery(path); }
