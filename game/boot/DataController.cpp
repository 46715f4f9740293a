#include "boot/DataController.h"

#include "engine/loop/Engine.h"
#include "boot/BootController.h"
#include "engine/platform/Log.h"

namespace {

struct Calls {
    int startGame = 0;
    int loginAndLoad = 0;
    int checkUpdate = 0;
    int disconnect = 0;
};

Calls& Counted() {
    static Calls calls;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] { Counted() = Calls{}; });
        return true;
    }();
    (void)hooked;
    return calls;
}

}  // namespace

void DataController::StartGame() {
    ++Counted().startGame;
    engine::Log::Info("DataController: StartGame; the first scene is not chosen yet");
}

void DataController::CheckUpdateVersion() {
    ++Counted().checkUpdate;
    StartGame();
}

void DataController::CheckDisconnect() {
    ++Counted().disconnect;
    engine::Log::Warning("DataController: a download lost its connection");
}

bool DataController::IsPresent() { return BootController::Instance() != nullptr; }

int DataController::disconnectCalls() { return Counted().disconnect; }

void DataController::doLoginAndLoadScene() {
    ++Counted().loginAndLoad;
    engine::Log::Info("DataController: doLoginAndLoadScene; the first scene is not chosen yet");
}

int DataController::startGameCalls() { return Counted().startGame; }
int DataController::checkUpdateCalls() { return Counted().checkUpdate; }
int DataController::loginAndLoadCalls() { return Counted().loginAndLoad; }
