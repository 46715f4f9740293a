/*
 * Passes text to the error log only while the shared switch is on.
 */
#include "core/util/LogGame.h"

#include "engine/platform/Log.h"

void LogGame::LogErrorDebug(std::string_view content) {
    if (isLog) engine::Log::Error(content);
}
