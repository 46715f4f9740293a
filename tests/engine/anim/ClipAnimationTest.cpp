/*
 * Plays named clips on Animation and triggered clips on Animator, and checks what is heard, when,
 * and what remains playing. SetUp clears the art catalogue and merges three clips, so a test sees
 * only those lengths and events. Tests then start a clip, run simulated frames past its length and
 * read the state back. Listeners must be attached before the frames run, since they stamp
 * Time::timeAsDouble as they are called.
 */
#include <nlohmann/json.hpp>

#include "engine/anim/ClipAnimation.h"
#include "engine/loop/Time.h"
#include "engine/render/ArtCatalog.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Clips : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArtCatalog::Clear();
        ArtCatalog::Merge(Json::parse(R"({ "clips": {
            "CoinFly": { "length": 0.8, "events": [ { "name": "land", "time": 0.6 } ] },
            "Pulse": { "length": 0.5, "loop": true },
            "Door/Open": 0.3 } })"),
                          "test");
    }
};

TEST_F(Clips, NamedClipPlaysForItsLengthAndFiresItsEvents) {
    auto* anim = Make<Animation>("Coin");
    // Both listeners write to one log, so the checks below prove the event came before the finish
    // as well as when each came.
    std::vector<std::pair<std::string, double>> heard;
    anim->Event += [&](const AnimationEvent& e) { heard.emplace_back(e.name, Time::timeAsDouble); };
    anim->Finished += [&](const std::string& clip) { heard.emplace_back("finished:" + clip, Time::timeAsDouble); };

    ASSERT_TRUE(anim->Play("CoinFly"));
    EXPECT_TRUE(anim->IsPlaying("CoinFly"));
    EXPECT_FLOAT_EQ(anim->ClipLength("CoinFly"), 0.8f);
    RunFor(1.0);

    EXPECT_FALSE(anim->isPlaying());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "land");
    EXPECT_NEAR(heard[0].second, 0.6, 1.0 / 60 + 1e-6);
    EXPECT_EQ(heard[1].first, "finished:CoinFly");
    EXPECT_NEAR(heard[1].second, 0.8, 1.0 / 60 + 1e-6);

    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_TRUE(Logged("clip 'Nope' is not in the art catalogue"));
}

TEST_F(Clips, LoopingClipPlaysUntilStopped) {
    auto* anim = Make<Animation>("Heart");
    anim->clip = "Pulse";
    ASSERT_TRUE(anim->Play());
    RunFor(2.0);
    EXPECT_TRUE(anim->IsPlaying("Pulse"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(Clips, AnimatorPlaysTheClipOfATriggerAndRecordsEveryTrigger) {
    auto* animator = Make<Animator>("Door");
    // The trigger "Open" resolves to the clip "Door/Open", the controller's name before the slash.
    // Its 0.3 s are over by the 0.4 s run below, yet currentState still names it.
    animator->controller = "Door";
    animator->SetTrigger("Open");
    animator->SetTrigger("Wobble");  // no clip: recorded only

    EXPECT_EQ(animator->triggers(), (std::vector<std::string>{"Open", "Wobble"}));
    EXPECT_TRUE(animator->IsPlaying("Open"));
    EXPECT_TRUE(Logged("no clip for trigger 'Wobble'", LogLevel::Warning));
    RunFor(0.4);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(animator->currentState(), "Open");
}

}  // namespace
