// Every registered popup, opened over the map of a player with 30 levels played as the game opens
// it (with what the game passes it), shows no gift of nothing: no amount of 0 beside a reward's
// icon ("x0", "0 min", "lose 0 points"), no reward icon without its amount, no row of rewards left
// empty and no popup that draws nothing but its backdrop.
#include <algorithm>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/LoadingOut.h"
#include "core/constants/GameConstan.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/util/QaTools.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"

namespace {

using testsupport::Below;
using testsupport::Drawn;
using testsupport::PathBelow;
using testsupport::SeenRect;
using testsupport::Visible;

// An amount of nothing: "x0", "+0", "0 min", "0 coins"; a bare "0" only where a reward's amount is
// written (a score or a count of what is held may well be 0).
bool ZeroAmount(const engine::Text& label) {
    static const std::regex zero(R"(^\s*([x×+]\s*0+|0+\s*(m|min|mins|h|s|gems?|coins?|points?|hearts?))\s*!?\s*$)", std::regex::icase);
    static const std::regex bare(R"(^\s*0+\s*$)");
    static const std::set<std::string> amounts = {"Amount", "Number", "TxtNumber", "TxtReward", "Reward", "TxtAmountReward"};
    const std::string& text = label.text();
    return std::regex_match(text, zero) || (std::regex_match(text, bare) && amounts.count(label.gameObject()->name()));
}

// A sentence that promises or threatens nothing: "lose 0 points", "for 0 gems", "x0 gems".
bool ZeroInSentence(const std::string& text) {
    static const std::regex zero(R"((\b(lose|for|win|get|earn|gives?|of)\s+[x×]?0\s+[a-z])|(\bx0\b))", std::regex::icase);
    return std::regex_search(text, zero);
}

// The sprites of what a reward is paid in.
bool RewardIcon(const std::string& sprite) {
    static const std::regex icon(R"((icon_(coin|gem|heart))|topbarmap_coin|upgrade_(coin|gem)|Ui_.*_(coin|gem)$)", std::regex::icase);
    return std::regex_search(sprite, icon);
}

const engine::Image* ImageOf(const engine::GameObject* go) {
    const auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
    return img && !img->sprite().empty() && Visible(*img) ? img : nullptr;
}

// An icon stands beside the text: a shown image among its siblings, or a small one it is written on.
bool IconBeside(const engine::GameObject* text, float screenArea) {
    const engine::Transform* parent = text->transform()->parent();
    if (!parent) return false;
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* sibling = parent->GetChild(i)->gameObject();
        if (sibling != text && ImageOf(sibling)) return true;
    }
    const engine::Rect r = SeenRect(parent->gameObject());
    return ImageOf(parent->gameObject()) && r.width * r.height < screenArea / 8;
}

// The label that says an icon's amount: beside it, named for it or as a cell's amount.
const engine::Text* AmountOf(const engine::GameObject* icon) {
    const engine::Transform* parent = icon->transform()->parent();
    if (!parent) return nullptr;
    const std::set<std::string> names = {"Txt" + icon->name(), "Text", "Amount", "Number", "Txt", "TxtNumber", "Value", "Count"};
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* sibling = parent->GetChild(i)->gameObject();
        if (sibling == icon || !names.count(sibling->name())) continue;
        if (const auto* text = sibling->GetComponent<engine::Text>()) return text;
    }
    return nullptr;
}

// Every gift of nothing below `root`, one line each.
// Whether anything below `root` is seen besides a backdrop over the whole screen.
bool ShowsSomething(engine::GameObject* root, engine::Rect screen) {
    Drawn drawn;
    testsupport::CollectDrawn(root, drawn);
    auto backdrop = [&](const engine::GameObject* go) { return testsupport::Inside(screen, SeenRect(go), 2); };
    return std::any_of(drawn.images.begin(), drawn.images.end(), [&](auto* i) { return !backdrop(i->gameObject()); }) ||
           std::any_of(drawn.texts.begin(), drawn.texts.end(), [&](auto* t) { return !backdrop(t->gameObject()); });
}

std::vector<std::string> GiftFaults(engine::GameObject* root, engine::Rect screen) {
    std::vector<std::string> faults;
    Drawn drawn;
    testsupport::CollectDrawn(root, drawn);
    auto where = [root](const engine::GameObject* go) { return PathBelow(root, go); };
    const float area = screen.width * screen.height;

    for (const engine::Text* text : drawn.texts) {
        const std::string& t = text->text();
        if (ZeroAmount(*text) && IconBeside(text->gameObject(), area))
            faults.push_back(where(text->gameObject()) + " \"" + t + "\" is a gift of nothing");
        else if (ZeroInSentence(t))
            faults.push_back(where(text->gameObject()) + " \"" + t.substr(0, 60) + "\" promises nothing");
    }
    for (const engine::Image* img : drawn.images) {
        if (!RewardIcon(img->sprite())) continue;
        const engine::Text* amount = AmountOf(img->gameObject());
        if (amount && (!Visible(*amount) || amount->text().empty()))
            faults.push_back(where(img->gameObject()) + " shows a reward's icon without its amount");
    }
    // A row that holds a reward's cells, shown with none in it.
    std::vector<const engine::GameObject*> rows;
    std::vector<const engine::GameObject*> stack{root};
    while (!stack.empty()) {
        const engine::GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeInHierarchy()) continue;
        if (go->name() == "Parent") rows.push_back(go);
        for (const auto& child : go->children()) stack.push_back(child.get());
    }
    for (const engine::GameObject* row : rows) {
        const bool filled = std::any_of(row->children().begin(), row->children().end(), [](const auto& c) { return c->activeSelf(); });
        if (!filled) faults.push_back(where(row) + " is a row of rewards with none in it");
    }
    return faults;
}

// Popups opened over the map still known to show a gift of nothing there (in-level, mini-game, the
// reward boxes that fill on a tap, the welcome-back gift and a QA tool); they are
// printed, not failed on, and once one comes clean the test fails until it leaves the list.
const std::set<std::string> StillGivingNothing = {"BoxReward", "BoxRewardSSP", "FoodTournamentReward", "PopupCustomerAds",
                                                   "TestCharacter", "WelcomeBack"};

// Popups of the QA tools, registered in every build but filled only where the tools are built.
const std::set<std::string> QaToolPopups = {"PopupUnlockTest"};
// Whole screens of counters rather than gifts: the small top bar shows the purse as it is.
const std::set<std::string> Counters = {"MiniTopbar", "MiniTopbarMiniGame"};

class GiftShown : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        engine::SystemInfo::SetScreen(engine::WindowOptions{}.width, engine::WindowOptions{}.height, 96);
    }

    // A player with 30 levels played, some coins and gems, once the map's arrival has faded out.
    void ReachMap() {
        OpenMapReached(30);
        GameConstan::AddGem("test", TYPE_ECONOMY::EARN, "test", 120);
        GameConstan::AddCoin("test", TYPE_ECONOMY::EARN, "test", 12391);
        RunFor(1);
        ASSERT_TRUE(RunUntil(
            [] {
                for (LoadingOut* arrival : engine::FindObjectsOfType<LoadingOut>())
                    if (arrival->gameObject()->activeInHierarchy()) return false;
                return true;
            },
            5));
    }

    static std::map<const engine::GameObject*, bool> Shown() {
        std::map<const engine::GameObject*, bool> shown;
        for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases())
            for (const auto& child : canvas->gameObject()->children()) shown[child.get()] = child->activeInHierarchy();
        return shown;
    }
};

TEST_P(GiftShown, NoGiftOfNothing) {
    const std::string& popup = GetParam();
    if (Counters.count(popup)) GTEST_SKIP() << popup << " shows the purse, not a gift";
    ReachMap();
    UIController* ui = UIController::Instance();
    ASSERT_NE(ui, nullptr);
    const auto before = Shown();
    ASSERT_TRUE(PopupRegistry::OpenSample(popup, *ui));
    RunFor(2);  // the opening animation and what the popup fills in after it

    std::vector<engine::GameObject*> opened;
    for (const auto& [go, active] : Shown()) {
        const auto was = before.find(go);
        if (go->activeInHierarchy() && (was == before.end() || !was->second) && !Counters.count(go->name()))
            opened.push_back(const_cast<engine::GameObject*>(go));
    }
    // One that closes itself for want of anything to show is no gift of nothing; the screen check
    // says whether it should have opened.
    if (opened.empty() && !QaTools::Built && QaToolPopups.count(popup)) GTEST_SKIP() << popup << " is a QA tool";
    const engine::Rect screen{0, 0, static_cast<float>(engine::WindowOptions{}.width), static_cast<float>(engine::WindowOptions{}.height)};
    std::string list;
    bool shows = opened.empty();
    for (engine::GameObject* go : opened) {
        shows = shows || ShowsSomething(go, screen);
        for (const std::string& fault : GiftFaults(go, screen)) list += "\n  " + go->name() + "/" + fault;
    }
    if (!shows) list += "\n  it shows nothing but its backdrop";
    if (StillGivingNothing.count(popup)) {
        EXPECT_FALSE(list.empty()) << popup << " gives nothing no more: take it off the list of popups still giving nothing";
        std::cout << popup << " (known) shows:" << list << "\n";
        return;
    }
    EXPECT_TRUE(list.empty()) << popup << " shows:" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, GiftShown, ::testing::ValuesIn(PopupRegistry::Names()), [](const auto& info) {
    std::string name = info.param;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// The check itself, on small screens built for it: each kind of gift of nothing is found, and a
// real gift is not.
class GiftCheck : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SystemInfo::SetScreen(1280, 720, 96);
        canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        popup = Box("Popup", canvas, {0, 0}, {600, 400}, "UI2020/popup_bg");
    }
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                            const std::string& sprite = {}) {
        engine::GameObject* go = Object(name, parent, true);
        engine::RectTransform* rect = go->rectTransform();
        rect->SetAnchoredPosition(pos);
        rect->SetSizeDelta(size);
        if (!sprite.empty()) go->AddComponent<engine::Image>()->SetSprite(sprite);
        return go;
    }
    engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text) {
        engine::Text* label = Box(name, parent, {40, 0}, {120, 40})->AddComponent<engine::Text>();
        label->SetText(text);
        return label;
    }
    // A reward cell: an icon and its amount.
    engine::GameObject* Cell(const std::string& amount, const std::string& label = "Text") {
        engine::GameObject* cell = Box("Gem", popup, {0, 0}, {200, 100});
        Box("Icon", cell, {-40, 0}, {80, 80}, "UI2020/icon_gem");
        Label(label, cell, amount);
        return cell;
    }
    std::vector<std::string> Faults() {
        Frame();
        return GiftFaults(popup, {0, 0, 1280, 720});
    }
    engine::GameObject* canvas = nullptr;
    engine::GameObject* popup = nullptr;
};

struct CellCase {
    const char* amount;
    bool fault;
};

TEST_F(GiftCheck, AnAmountOfNothingBesideAnIconIsFoundAndARealOneIsNot) {
    const CellCase cases[] = {{"x0", true},   {"0", false},   {"x0 min", true}, {"0 coins", true}, {"+0", true},
                              {"x3", false},  {"150", false}, {"10/0", false}, {"0%", false},    {"x10", false}};
    for (const CellCase& c : cases) {
        engine::GameObject* cell = Cell(c.amount);
        const std::vector<std::string> faults = Faults();
        EXPECT_EQ(!faults.empty(), c.fault) << c.amount << ": " << testsupport::Listed(faults);
        engine::DestroyImmediate(cell);
    }
    Cell("0", "Amount");
    EXPECT_EQ(Faults().size(), 1u) << "a bare 0 where a reward's amount is written";
}

TEST_F(GiftCheck, ASentenceAboutNothingIsFound) {
    Label("Message", popup, "Give up now and lose 0 points!");
    EXPECT_EQ(Faults().size(), 1u);
}

TEST_F(GiftCheck, AnIconWhoseAmountIsEmptyOrHiddenIsFound) {
    engine::GameObject* empty = Cell("");
    EXPECT_EQ(Faults().size(), 1u) << "an empty amount";
    engine::DestroyImmediate(empty);
    engine::GameObject* hidden = Cell("x2");
    hidden->transform()->Find("Text")->gameObject()->SetActive(false);
    EXPECT_EQ(Faults().size(), 1u) << "a hidden amount";
}

TEST_F(GiftCheck, AnEmptyRowOfRewardsIsFound) {
    engine::GameObject* row = Box("Parent", popup, {0, -100}, {500, 120});
    EXPECT_EQ(Faults().size(), 1u) << "a row with no cell";
    Box("Cell", row, {0, 0}, {100, 100}, "UI2020/icon_coin");
    EXPECT_TRUE(Faults().empty()) << testsupport::Listed(Faults());

    EXPECT_TRUE(ShowsSomething(popup, {0, 0, 1280, 720}));
}

}  // namespace
