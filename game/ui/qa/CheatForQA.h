#pragma once
// The testers' cheat window over every scene: pages of buttons that force a win or loss, change
// currencies, cards and boosters, switch worlds, fill a restaurant's stars and trigger timed
// features. Only in builds with the QA tools, and even there only while both QA flags are set.
#include "core/util/QaTools.h"

#if GRILLMOOR_QA_TOOLS

#include <optional>
#include <string>
#include <vector>

#include "core/events/Singleton.h"
#include "engine/core/Math.h"

class CheatForQA : public Singleton<CheatForQA> {
public:
    int isFlagTestbtn = 0;
    bool isDebugAndroid = false;  // first QA flag
    std::string guiSkin;
    engine::Rect windowRect0{20, 80, 200, 320};  // screen coordinates from the top-left
    engine::Rect rect{0, 150, 100, 100};
    std::string logText;
    std::string currentAds = "None";
    int toggleAds = -1;  // the page shown: -1 none, 0 to 5
    float ratio = 0.f;
    bool showfps = false;
    engine::Handle<engine::GameObject> objFps;
    bool isQA = false;  // second QA flag

    // One control laid out by the last pass, in screen coordinates from the top-left.
    struct GuiControl {
        std::string label;
        engine::Rect area;
        int depth = 0;
    };
    const std::vector<GuiControl>& drawnControls() const { return drawn_; }
    // The control with this label acts in the next pass, as a press on it would.
    void Press(const std::string& label) { pendingLabel_ = label; }

    void Start() override;
    void LateUpdate() override { OnGUI(); }
    void OnGUI();
    void SetTitle();

private:
    bool Button(engine::Rect area, const std::string& label, int depth);
    bool PageButton(float y, const std::string& label, float height = 50.f);
    void DrawPage(int page);
    void PageGameVar();
    void PageMap();
    void PageCard();
    void PageNavigation();
    void PageSeasonPass();
    void PageSettings();
    void FullStar();
    void SwitchWorld(int world, int maxLevel);
    void UpdateFps();
    // Mirrors the pass's controls as interface objects when they change.
    void DrawControls();
    void ClearView();

    std::vector<GuiControl> drawn_;
    std::optional<std::string> pendingLabel_;
    std::optional<engine::Vec2> pendingPoint_;
    bool acted_ = false;
    engine::Handle<engine::GameObject> view_;
    std::string viewSignature_;
};

#endif
