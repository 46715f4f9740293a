// Every registered popup, opened over the map as a player meets it (with what the game passes it)
// in the default window and in the smallest one the game allows, shows nothing a player notices at
// once: no text cut or broken inside a word, nothing off the screen or off the panel it is written
// on, no widgets over one another, no placeholder left unfilled, no sprite drawn without its
// picture and no text too close in colour to what lies under it.
#include <filesystem>
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/LoadingOut.h"
#include "core/constants/GameConstan.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/ArtPictures.h"
#include "engine/ui/Canvas.h"
#include "support/MapSceneFixture.h"
#include "core/util/QaTools.h"
#include "support/ScreenFit.h"

namespace {

// Popups still known to show faults (none today). Their faults are printed, not failed on; once one
// comes clean the test fails until it is taken off this list, so the list only shrinks.
const std::set<std::string> StillFaulty = {};

// Popups of the QA tools, registered in every build but filled only where the tools are built.
const std::set<std::string> QaToolPopups = {"PopupUnlockTest"};

struct Window {
    const char* name;
    int width, height;
};
const Window Windows[] = {{"Default", engine::WindowOptions{}.width, engine::WindowOptions{}.height},
                          {"Smallest", engine::Window::MinWidth, engine::Window::MinHeight}};

struct ScreenCase {
    std::string popup;
    Window window;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.popup << " at " << c.window.width << "x" << c.window.height; }

std::vector<ScreenCase> Cases() {
    std::vector<ScreenCase> cases;
    for (const std::string& name : PopupRegistry::Names())
        for (const Window& w : Windows) cases.push_back({name, w});
    return cases;
}

class ScreenFit : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        engine::SystemInfo::SetScreen(GetParam().window.width, GetParam().window.height, 96);
#ifdef GRILLMOOR_BUILD_ART
        ASSERT_TRUE(std::filesystem::is_directory(GRILLMOOR_BUILD_ART)) << "the build draws the art's pictures";
        engine::ArtPictures::SetFolders({GRILLMOOR_BUILD_ART});
#endif
    }
    void TearDown() override {
        engine::ArtPictures::SetFolders(engine::ArtPictures::DefaultFolders());
        MapSceneFixture::TearDown();
    }

    // A player with 30 levels played, some coins and gems.
    void ReachMap() {
        OpenMapReached(30);
        GameConstan::AddGem("test", TYPE_ECONOMY::EARN, "test", 120);
        GameConstan::AddCoin("test", TYPE_ECONOMY::EARN, "test", 12391);
        RunFor(1);
        // A player opens nothing before the map's arrival overlay has faded out: the scene switch it
        // announces then closes what belongs to the scene left behind.
        ASSERT_TRUE(RunUntil(
            [] {
                for (LoadingOut* arrival : engine::FindObjectsOfType<LoadingOut>())
                    if (arrival->gameObject()->activeInHierarchy()) return false;
                return true;
            },
            5));
    }

    // What is shown below every canvas, object by object.
    static std::map<const engine::GameObject*, bool> Shown() {
        std::map<const engine::GameObject*, bool> shown;
        for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases())
            for (const auto& child : canvas->gameObject()->children()) shown[child.get()] = child->activeInHierarchy();
        return shown;
    }
};

TEST_P(ScreenFit, NothingAPlayerNoticesAtOnce) {
    const ScreenCase& c = GetParam();
    ReachMap();
    UIController* ui = UIController::Instance();
    ASSERT_NE(ui, nullptr);
    const auto before = Shown();
    ASSERT_TRUE(PopupRegistry::OpenSample(c.popup, *ui)) << c.popup << " has no sample of what the game passes it";
    RunFor(2);  // the opening animation and what the popup fills in after it

    std::vector<engine::GameObject*> opened;
    for (const auto& [go, active] : Shown()) {
        const auto was = before.find(go);
        if (go->activeInHierarchy() && (was == before.end() || !was->second)) opened.push_back(const_cast<engine::GameObject*>(go));
    }
    // A popup that is one of its kind (the small top bar) shows the live one again.
    if (opened.empty())
        for (const PopupRegistry::Template& t : PopupRegistry::Templates())
            if (t.name == c.popup)
                if (engine::GameObject* live = engine::GameObject::Find(t.path.substr(t.path.rfind('/') + 1)); live && live->activeInHierarchy())
                    opened.push_back(live);
    const bool known = StillFaulty.count(c.popup) > 0;
    // A QA tool's popup has nothing to show in a build without the QA tools.
    if (opened.empty() && !QaTools::Built && QaToolPopups.count(c.popup)) GTEST_SKIP() << c.popup << " is a QA tool";
    if (opened.empty()) {
        if (known) std::cout << c.popup << " opened nothing on the map (known)\n";
        else ADD_FAILURE() << c.popup << " opened nothing on the map";
        return;
    }

    engine::Canvas* root = engine::Canvas::ActiveRootCanvases().empty() ? nullptr : engine::Canvas::ActiveRootCanvases().front();
    ASSERT_NE(root, nullptr);
    testsupport::ScreenCheck check;
    check.screen = {0, 0, static_cast<float>(c.window.width), static_cast<float>(c.window.height)};
#ifndef GRILLMOOR_BUILD_ART
    check.pictures = false;
#endif
    std::vector<std::string> faults;
    for (engine::GameObject* go : opened)
        for (const std::string& fault : testsupport::ScreenFaults(go, check)) faults.push_back(go->name() + "/" + fault);
    std::string list;
    for (const std::string& line : faults) list += "\n  " + line;
    if (known) {
        EXPECT_FALSE(faults.empty()) << c.popup << " shows no fault any more: take it off the list of popups still faulty";
        std::cout << c.popup << " at " << c.window.width << "x" << c.window.height << " (known): " << faults.size() << " faults:" << list
                  << "\n";
        return;
    }
    EXPECT_TRUE(faults.empty()) << c.popup << " at " << c.window.width << "x" << c.window.height << ": " << faults.size()
                                << " faults:" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, ScreenFit, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = info.param.popup + "_" + info.param.window.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
