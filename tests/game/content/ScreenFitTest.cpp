// Every registered popup, opened over the map as a player meets it (with what the game passes it)
// in the default window and in the smallest one the game allows, shows nothing a player notices at
// once: no text cut or broken inside a word, nothing off the screen or off the panel it is written
// on, no widgets over one another, no placeholder left unfilled, no sprite or animation drawn
// without its picture, no markup printed as text, nothing under the top bar drawn over it and no
// text too close in colour to what lies under it.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <regex>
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
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "map/MiniTopbar.h"
#include "support/MapSceneFixture.h"
#include "core/util/QaTools.h"
#include "support/ScreenFit.h"

namespace {

// Popups still known to show faults (none today). Their faults are printed, not failed on; once one
// comes clean the test fails until it is taken off this list, so the list only shrinks.
const std::set<std::string> StillFaulty = {};

// Popups of the QA tools, registered in every build but filled only where the tools are built.
const std::set<std::string> QaToolPopups = {"PopupUnlockTest"};

// Popups that list what an open decoration room holds: over the map there is nothing to list and
// they close themselves rather than stand empty.
const std::set<std::string> RoomOnlyPopups = {"MissionNew"};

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

// Markup a label shows as letters: what is left of a tag of the markup once the label has drawn
// its styles ("<color=yellow>30</color>/0" on a label that cannot read it).
std::vector<std::string> PrintedMarkup(engine::GameObject* root) {
    static const std::regex tag(R"(<\s*/?\s*(b|i|u|s|color|size|material|quad)\s*(=[^>]*)?>)", std::regex::icase);
    std::vector<std::string> faults;
    testsupport::Drawn drawn;
    testsupport::CollectDrawn(root, drawn);
    for (const engine::Text* text : drawn.texts) {
        const std::string shown = text->supportRichText() ? engine::StripRichText(text->text()) : text->text();
        if (std::regex_search(shown, tag))
            faults.push_back(testsupport::PathBelow(root, text->gameObject()) + " prints markup \"" + shown.substr(0, 40) + "\"");
    }
    return faults;
}

// The picture drawn for a graphic: an image's sprite or a skeleton's animation; null for a plain
// colour and for what has no picture at all.
const engine::Picture* PictureOf(const engine::Graphic& g, std::string* name) {
    if (const auto* img = dynamic_cast<const engine::Image*>(&g)) {
        if (name) *name = img->sprite();
        if (img->picture()) return img->picture().get();
        return img->sprite().empty() ? nullptr : engine::ArtPictures::Find(img->sprite());
    }
    const auto* drawable = dynamic_cast<const engine::UIDrawable*>(&g);
    engine::PlaceholderDraw d;
    if (!drawable || !drawable->GetUIDraw(d)) return nullptr;
    if (name) *name = d.colorKey.empty() ? d.label : d.colorKey;
    return d.colorKey.empty() ? engine::ArtPictures::Find(d.label)
                              : engine::ArtPictures::FindAnimation(d.colorKey, d.label == d.colorKey ? std::string_view{} : std::string_view{d.label});
}

// Whether the middle of the picture is one colour at one opacity: a panel's or a button's face, not
// a drawing, nor a glow fading out towards its rim.
bool FlatMiddle(const engine::Picture& p) {
    if (p.width < 8 || p.height < 8) return false;
    double sum[4] = {0, 0, 0, 0}, square[4] = {0, 0, 0, 0};
    int n = 0;
    for (int y = p.height / 4; y < p.height * 3 / 4; y += std::max(1, p.height / 32))
        for (int x = p.width / 4; x < p.width * 3 / 4; x += std::max(1, p.width / 32)) {
            const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
            if (px[3] < 128) return false;  // see-through: a shape, not a box
            for (int c = 0; c < 4; ++c) sum[c] += px[c] / 255.0, square[c] += (px[c] / 255.0) * (px[c] / 255.0);
            ++n;
        }
    double spread = 0;
    for (int c = 0; c < 4; ++c) spread += square[c] / n - (sum[c] / n) * (sum[c] / n);
    return spread < 0.0004;  // a standard deviation of about a hundredth per channel
}

// Boxes with no picture: an animation drawn as a bare box with its name on it, or a box of one
// plain colour with nothing drawn on it where a picture is meant to be (the art of an icon that
// is only a panel, an empty slot).
std::vector<std::string> BoxesWithoutPicture(engine::GameObject* root) {
    std::vector<std::string> faults;
    std::vector<const engine::Graphic*> drawn;  // in drawing order
    std::function<void(const engine::GameObject*)> collect = [&](const engine::GameObject* go) {
        if (!go->activeSelf()) return;
        for (const auto& c : go->components())
            if (const auto* g = dynamic_cast<const engine::Graphic*>(c.get()); g && !c->IsDestroyed() && testsupport::Visible(*g)) {
                if (const auto* t = dynamic_cast<const engine::Text*>(g); t && t->text().empty()) continue;
                drawn.push_back(g);
            }
        for (const auto& child : go->children()) collect(child.get());
    };
    collect(root);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const engine::Graphic& g = *drawn[i];
        const bool animation = dynamic_cast<const engine::UIDrawable*>(&g) != nullptr;
        std::string name;
        const engine::Picture* picture = PictureOf(g, &name);
        const std::string where = testsupport::PathBelow(root, g.gameObject());
        if (animation && !picture) {
            faults.push_back(where + " is a box with no picture for '" + name + "'");
            continue;
        }
        // A plain colour (no sprite) is as flat as a box gets; a backdrop is see-through.
        const auto* plain = dynamic_cast<const engine::Image*>(&g);
        const bool flat = picture ? FlatMiddle(*picture) : plain && plain->sprite().empty() && g.color().a >= 0.5f;
        if (!flat) continue;
        const engine::Rect r = testsupport::SeenRect(g.gameObject());
        if (r.width < 40 || r.height < 40) continue;  // a bar, a rule, a dot
        // A field waiting for the player's typing is a plain box by design.
        if (const_cast<engine::GameObject*>(g.gameObject())->GetComponent<engine::InputField>()) continue;
        // Something drawn on it (a label, an icon, a fill) makes it a panel; a label counts by its
        // letters, which lie inside a box even where the label is stretched over the whole box.
        bool holds = false;
        for (size_t j = i + 1; j < drawn.size() && !holds; ++j) {
            const auto* label = dynamic_cast<const engine::Text*>(drawn[j]);
            const engine::Rect o = label ? testsupport::InkRect(*label) : testsupport::SeenRect(drawn[j]->gameObject());
            const engine::Vec2 centre{o.x + o.width / 2, o.y + o.height / 2};
            holds = o.width * o.height < r.width * r.height && testsupport::Inside({centre.x, centre.y, 0, 0}, r, 0);
        }
        if (!holds) faults.push_back(where + " " + testsupport::Describe(r) + " is an empty box ('" + name + "' is one plain colour)");
    }
    return faults;
}

// Whether `a` comes before `b` in a walk of the hierarchy, so `b` is drawn over it.
bool DrawnBefore(const engine::GameObject* a, const engine::GameObject* b) {
    std::vector<const engine::Transform*> pa, pb;
    for (const engine::Transform* t = a->transform(); t; t = t->parent()) pa.insert(pa.begin(), t);
    for (const engine::Transform* t = b->transform(); t; t = t->parent()) pb.insert(pb.begin(), t);
    for (size_t i = 0; i < std::min(pa.size(), pb.size()); ++i) {
        if (pa[i] == pb[i]) continue;
        if (i == 0) return false;  // two scenes' roots: no order this check knows
        for (const auto& child : pa[i - 1]->gameObject()->children()) {
            if (child->transform() == pa[i]) return true;
            if (child->transform() == pb[i]) return false;
        }
        return false;
    }
    return false;
}

// What a player reads or taps of the popup under a top bar drawn over it (the bar opened for it
// or left open on the map).
std::vector<std::string> UnderTheBar(engine::GameObject* popup) {
    std::vector<std::string> faults;
    for (MiniTopbar* bar : engine::FindObjectsOfType<MiniTopbar>()) {
        engine::GameObject* go = bar->gameObject();
        if (go == popup || testsupport::Below(popup, go) || !go->activeInHierarchy() || !DrawnBefore(popup, go)) continue;
        const auto* back = go->GetComponent<engine::Image>();
        if (!back || !testsupport::Visible(*back)) continue;
        const engine::Rect band = testsupport::SeenRect(go);
        testsupport::Drawn drawn;
        testsupport::CollectDrawn(popup, drawn);
        std::vector<testsupport::Widget> widgets;
        for (const engine::Text* text : drawn.texts) widgets.push_back({text->gameObject(), testsupport::InkRect(*text)});
        for (engine::Selectable* button : popup->GetComponentsInChildren<engine::Selectable>())
            if (button->enabled() && button->gameObject()->activeInHierarchy() && button->gameObject()->rectTransform())
                widgets.push_back({button->gameObject(), testsupport::SeenRect(button->gameObject())});
        for (const testsupport::Widget& w : widgets) {
            if (w.rect.width <= 1 || w.rect.height <= 1) continue;
            // A backdrop over the whole screen lies under the bar by design.
            if (testsupport::Inside(band, w.rect) && w.rect.width * w.rect.height >= 4 * band.width * band.height) continue;
            if (testsupport::Overlap(w.rect, band, 2))
                faults.push_back(testsupport::PathBelow(popup, w.object) + " " + testsupport::Describe(w.rect) + " is under the top bar " +
                                 testsupport::Describe(band));
        }
    }
    return faults;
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
    if (RoomOnlyPopups.count(c.popup)) {
        EXPECT_TRUE(opened.empty()) << c.popup << " stays open over the map with nothing to list";
        return;
    }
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
    for (engine::GameObject* go : opened) {
        std::vector<std::string> found = testsupport::ScreenFaults(go, check);
        for (auto more : {PrintedMarkup(go), UnderTheBar(go), check.pictures ? BoxesWithoutPicture(go) : std::vector<std::string>{}})
            found.insert(found.end(), more.begin(), more.end());
        for (const std::string& fault : found) faults.push_back(go->name() + "/" + fault);
    }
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

// The check itself, shown a popup broken on purpose: the first purchase bonus's gem moved onto its
// sentence is an icon standing on a label, which the popup as laid out is not.
class ScreenFitBroken : public ScreenFit {};

TEST_P(ScreenFitBroken, SeesAnIconStandingOnALabel) {
    ReachMap();
    ASSERT_TRUE(PopupRegistry::OpenSample(GetParam().popup, *UIController::Instance()));
    RunFor(2);
    engine::GameObject* popup = engine::GameObject::Find("FirstPurchaseEvent");
    ASSERT_TRUE(popup && popup->activeInHierarchy());
    engine::Transform* gem = popup->transform()->Find("Main/BG/Gem");
    engine::Transform* sentence = popup->transform()->Find("Main/BG/Content");
    ASSERT_TRUE(gem && sentence);
    testsupport::ScreenCheck check;
    check.screen = {0, 0, static_cast<float>(GetParam().window.width), static_cast<float>(GetParam().window.height)};
    auto onTheSentence = [&] {
        int found = 0;
        for (const std::string& fault : testsupport::ScreenFaults(popup, check))
            if (fault.find("Gem") != std::string::npos && fault.find("stands on the label Main/BG/Content") != std::string::npos) ++found;
        return found;
    };
    EXPECT_EQ(onTheSentence(), 0) << "as laid out";
    gem->SetPosition(sentence->position());
    Frame();
    EXPECT_EQ(onTheSentence(), 1) << "the gem moved onto the sentence";
}

INSTANTIATE_TEST_SUITE_P(FirstPurchase, ScreenFitBroken, ::testing::Values(ScreenCase{"FirstPurchaseEvent", Windows[0]}),
                         [](const auto&) { return std::string("Default"); });

// The check shown the achievements broken on purpose. As laid out, the rows at the list's foot are
// cut by its view, which the player scrolls; a row's cup pushed half out past the list's side is
// cut where no scrolling brings it into view, so is one pushed up past the start of the list,
// and so are the rows at the foot once the list no longer scrolls up and down.
struct ClipBreak {
    const char* name;
    // Breaks the list or its first row and returns what mends it.
    std::function<std::function<void()>(engine::GameObject* list, engine::GameObject* row)> breakIt;
    const char* cut;  // what the check names as cut, or null for nothing
};

void PrintTo(const ClipBreak& c, std::ostream* os) { *os << c.name; }

class ScreenFitClipped : public ScreenFit {};

const ClipBreak ClipBreaks[] = {
    {"AsLaidOut", [](engine::GameObject*, engine::GameObject*) { return std::function<void()>([] {}); }, nullptr},
    {"CupHalfOutOfTheSide",
     [](engine::GameObject*, engine::GameObject* row) {
         engine::RectTransform* cup = row->transform()->Find("Cup")->gameObject()->rectTransform();
         const float x = cup->anchoredPosition().x;
         cup->SetAnchoredPositionX(x - 90);
         return std::function<void()>([cup, x] { cup->SetAnchoredPositionX(x); });
     },
     "/Cup "},
    {"CupAboveTheListsStart",
     [](engine::GameObject*, engine::GameObject* row) {
         engine::RectTransform* cup = row->transform()->Find("Cup")->gameObject()->rectTransform();
         const engine::Vec2 at = cup->anchoredPosition();
         cup->SetAnchoredPosition({at.x, at.y + 60});
         return std::function<void()>([cup, at] { cup->SetAnchoredPosition(at); });
     },
     "/Cup "},
    {"ListNoLongerScrollsUpAndDown",
     [](engine::GameObject* list, engine::GameObject*) {
         auto* scroll = list->GetComponent<engine::ScrollRect>();
         scroll->vertical = false;
         return std::function<void()>([scroll] { scroll->vertical = true; });
     },
     "Panel/Scroll/Viewport/Content/"},
};

TEST_P(ScreenFitClipped, SeesWhatAClipCutsButAScrollingListsRows) {
    ReachMap();
    ASSERT_TRUE(PopupRegistry::OpenSample(GetParam().popup, *UIController::Instance()));
    RunFor(2);
    engine::GameObject* popup = engine::GameObject::Find("UIAchievements");
    ASSERT_TRUE(popup && popup->activeInHierarchy());
    engine::Transform* list = popup->transform()->Find("Panel/Scroll");
    engine::Transform* content = popup->transform()->Find("Panel/Scroll/Viewport/Content");
    ASSERT_TRUE(list && content);
    engine::GameObject* row = nullptr;
    for (const auto& child : content->gameObject()->children())
        if (child->activeInHierarchy() && child->transform()->Find("Cup")) {
            row = child.get();
            break;
        }
    ASSERT_NE(row, nullptr) << "the sample shows achievements";
    testsupport::ScreenCheck check;
    check.screen = {0, 0, static_cast<float>(GetParam().window.width), static_cast<float>(GetParam().window.height)};
    auto cuts = [&] {
        std::vector<std::string> found;
        for (const std::string& fault : testsupport::ScreenFaults(popup, check))
            if (fault.find(" is cut by ") != std::string::npos) found.push_back(fault);
        return found;
    };
    ASSERT_TRUE(cuts().empty()) << "as laid out:" << testsupport::Listed(cuts());
    // The list is longer than its view, so its foot is cut: that is what the rule lets pass.
    const engine::Rect view = popup->transform()->Find("Panel/Scroll/Viewport")->gameObject()->rectTransform()->WorldRect();
    const engine::Rect rows = content->gameObject()->rectTransform()->WorldRect();
    ASSERT_LT(rows.y, view.y - 10) << "the sample fills more than the list's view";

    for (const ClipBreak& b : ClipBreaks) {
        SCOPED_TRACE(b.name);
        const std::function<void()> mend = b.breakIt(list->gameObject(), row);
        Frame();
        const std::vector<std::string> found = cuts();
        mend();
        Frame();
        if (!b.cut) {
            EXPECT_TRUE(found.empty()) << testsupport::Listed(found);
            continue;
        }
        const bool named = std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.find(b.cut) != std::string::npos; });
        EXPECT_TRUE(named) << "nothing named \"" << b.cut << "\" is cut:" << testsupport::Listed(found);
    }
}

INSTANTIATE_TEST_SUITE_P(Achievements, ScreenFitClipped,
                         ::testing::Values(ScreenCase{"PopupUIAchievements", Windows[0]}, ScreenCase{"PopupUIAchievements", Windows[1]}),
                         [](const auto& info) { return std::string(info.param.window.name); });

}  // namespace
