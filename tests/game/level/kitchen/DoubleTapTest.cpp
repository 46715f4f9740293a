// The double tap that throws food away, on a burnt pan and on a plate nobody wants.
#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataUtils.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickDonut.h"
#include "level/kitchen/StorageRes1.h"
#include "support/KitchenFixture.h"

namespace {

struct TapCase {
    const char* name;
    double gap;          // seconds from the first press to the second
    double thirdGap;     // seconds from the second press to a third; 0 for none
    bool thrownAway;     // after the last press
};

const TapCase Cases[] = {
    {"within the window", 0.3, 0, true},
    {"exactly at the window's end", 0.5, 0, true},
    {"after the window", 0.6, 0, false},
    {"third tap after a late second", 0.6, 0.4, true},
    {"third tap long after a late second", 0.6, 0.6, false},
};

int TrashSounds(const AudioManage* audio) {
    const auto& s = audio->requestedSounds();
    return static_cast<int>(std::count(s.begin(), s.end(), "Sounds/Play_trash_sfx"));
}

class DoubleTap : public testsupport::KitchenFixture, public ::testing::WithParamInterface<TapCase> {
protected:
    void Presses(engine::GameObject* go) {
        const TapCase& c = GetParam();
        Press(go);
        PressAfter(go, c.gap);
        if (c.thirdGap > 0) PressAfter(go, c.thirdGap);
    }
};

TEST_P(DoubleTap, BurntPan) {
    ItemClickDonut* pan = BurntPan({300, 300});
    DataUtils::SetInt("BurnCondition", 1);
    Presses(pan->gameObject());
    ClockBase* clock = pan->_clock.get();
    if (GetParam().thrownAway) {
        EXPECT_FALSE(clock->Burn);
        EXPECT_FALSE(clock->isNull) << "a trashed pan is free for the next dough";
        EXPECT_TRUE(GameSetting::isItemRecebin);
        EXPECT_FALSE(DataUtils::HasKey("BurnCondition"));
        EXPECT_EQ(TrashSounds(audio), 1);
    } else {
        EXPECT_TRUE(clock->Burn);
        EXPECT_TRUE(clock->isNull);
        EXPECT_FALSE(GameSetting::isItemRecebin);
        EXPECT_TRUE(DataUtils::HasKey("BurnCondition"));
        EXPECT_EQ(TrashSounds(audio), 0);
    }
}

TEST_P(DoubleTap, PlateNobodyWants) {
    StorageRes1* plate = FullPlate({300, 300}, 2);
    DataUtils::SetInt("BurnCondition", 1);
    Presses(plate->gameObject());
    if (GetParam().thrownAway) {
        EXPECT_FALSE(plate->isFull);
        EXPECT_EQ(plate->IDFood, 0);
        EXPECT_TRUE(GameSetting::isItemRecebin);
        EXPECT_EQ(TrashSounds(audio), 1);
    } else {
        EXPECT_TRUE(plate->isFull) << "nobody wants the donut, so it stays";
        EXPECT_EQ(plate->IDFood, 2);
        EXPECT_FALSE(GameSetting::isItemRecebin);
    }
    // Only a station's trash forgets the no-burn hint's record.
    EXPECT_TRUE(DataUtils::HasKey("BurnCondition"));
}

INSTANTIATE_TEST_SUITE_P(Kitchen, DoubleTap, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string n = info.param.name;
    std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return n;
});

class KitchenTaps : public testsupport::KitchenFixture {};

// Each station keeps its own window: a press elsewhere between two presses does not disarm it.
TEST_F(KitchenTaps, WindowsArePerStation) {
    ItemClickDonut* first = BurntPan({200, 300});
    ItemClickDonut* second = BurntPan({500, 300});
    Press(first->gameObject());
    PressAfter(second->gameObject(), 0.1);
    PressAfter(first->gameObject(), 0.1);
    EXPECT_FALSE(first->_clock->Burn);
    EXPECT_TRUE(second->_clock->Burn) << "one press only arms the other pan";
}

// A press on an empty plate opens no window: the next press on the refilled plate is a first tap.
TEST_F(KitchenTaps, EmptyPlateOpensNoWindow) {
    StorageRes1* plate = FullPlate({300, 300}, 2);
    plate->ServerDone();
    Press(plate->gameObject());
    plate->InitFoodStorage(2);
    plate->isFull = true;
    PressAfter(plate->gameObject(), 0.2);
    EXPECT_TRUE(plate->isFull);
    EXPECT_FALSE(GameSetting::isItemRecebin);
}

}  // namespace
