// The map's way into the decoration scenes: set 1 is build index 3, set 2 build index 5, loaded
// through the map's loading overlay; any other request stays on the map.
#include <gtest/gtest.h>

#include <utility>

#include "core/events/EventDispatcher.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/MapSceneFixture.h"

namespace {

class DecorationEntry : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // Stand-ins for the decoration scenes: only which index is loaded matters here.
        engine::SceneManager::RegisterScene(3, "DecorateSet1", "Empty");
        engine::SceneManager::RegisterScene(5, "DecorateSet2", "Empty");
        GameData::OnSetLevelUnlock(1, 14);
        // The map's feature tutorials are the tutorial player's; here they are done.
        for (const char* flag : {"UNLOCKGIFT", "TUTORIAL_NEXT_LEVEL", "TUTORIAL_BOOST_1", "TUTORIAL_BOOST_3", "TUTORIAL_BOOST_5",
                                 "TUTORIAL_BOOST_6", "TUTORIAL_BOOST_10", "TUTORIAL_BOOST_11", "TUTORIAL_DECORATE"})
            data->SetTutorial(flag, 1);
    }
    // Takes away what the map's start-up opened over it.
    void ClearPopups() {
        engine::GameObject* popups = engine::GameObject::Find("Canvas/Popups");
        ASSERT_NE(popups, nullptr);
        while (popups->transform()->childCount() > 0) engine::DestroyImmediate(popups->transform()->GetChild(0)->gameObject());
        EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
        RunFor(0.4);
    }
    static int ActiveIndex() { return engine::SceneManager::GetActiveScene()->buildIndex(); }
};

struct RequestCase {
    const char* name;
    std::optional<ResortRequest> payload;
    int index;  // the scene reached; 1: the map stays
};
class DecorationRequest : public DecorationEntry, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(DecorationRequest, LoadsTheSetsSceneByBuildIndex) {
    OpenMap(1);
    EventDispatcher::Instance().Dispatch<EventName::ClickBtnResort>(GetParam().payload);
    RunUntil([] { return ActiveIndex() != 1; }, 6);
    EXPECT_EQ(ActiveIndex(), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Sets, DecorationRequest,
                         ::testing::Values(RequestCase{"SetOne", ResortRequest{true, 1}, 3},
                                           RequestCase{"SetTwo", ResortRequest{true, 2}, 5},
                                           RequestCase{"NotAskedFor", ResortRequest{false, 1}, 1},
                                           RequestCase{"UnknownSet", ResortRequest{true, 4}, 1},
                                           RequestCase{"Nothing", std::nullopt, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Before the second world's first restaurant is open the decoration button leads straight to set 1.
TEST_F(DecorationEntry, TheDecorationButtonOpensSetOne) {
    OpenMap(1);
    ClearPopups();
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/BtnResort"));
    ASSERT_TRUE(RunUntil([] { return ActiveIndex() == 3; }, 6));
}

// Below the decoration level the request opens the decoration information instead.
TEST_F(DecorationEntry, BelowItsLevelNoSceneIsLoaded) {
    GameData::OnSetLevelUnlock(1, 5);
    OpenMap(1);
    EventDispatcher::Instance().Dispatch<EventName::ClickBtnResort>(ResortRequest{true, 1});
    RunFor(4);
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_TRUE(UIMapHandle::PopupOpen("Deco"));
}

}  // namespace
