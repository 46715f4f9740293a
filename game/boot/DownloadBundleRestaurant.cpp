#include "boot/DownloadBundleRestaurant.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(DownloadBundleRestaurant);

void DownloadBundleRestaurant::CheckDisconnect() { failed_ = true; }
