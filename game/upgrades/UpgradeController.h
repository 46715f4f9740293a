#pragma once
// The kitchen-upgrade screen of the restaurant current when it opens: the board of its item cards, the
// recommended next upgrade, the info panel, the celebration of a bought level and, on closing, the
// word to the map and the level that upgrades may have changed.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class ItemUpgradeBase;
class ItemUpgradeHandlde;
class ManageItemUpgrade;
class UpgradeItemManager;

// One item's recommendation: its next level's value (lower is more urgent, 0 never), its tab and
// the level from which it opens.
struct Recommend {
    int value = 0;
    int idTab = 0;
    int LevelUnlock = 0;
};

class UpgradeController : public SceneSingleton<UpgradeController, PopupBase> {
public:
    static UpgradeController* Instance() { return Current(); }
    // Set by whoever opens the screen: true from a restaurant on the map, false from the level
    // start screen; decides what the map does once the screen closes.
    static inline bool InitFromIconMap = false;

    bool isClosePopup = false;
    bool isTabCook = true, isTabCarrot = false;
    // The recommended card's place (item id - 1) and its value.
    int index = 0;
    int min = 40;
    std::vector<Recommend> LstRecommend, LstRecommendTapCook, LstRecommendTapCarrot;
    // Board templates of restaurants 1 to 10 by id - 1; the last serves any restaurant beyond.
    // A restaurant with its own card class has a board of those cards, the others one of item cells.
    std::vector<std::string> LstUpgradeRes;
    // The screen's backgrounds other than the template's: the tablet's, then restaurant 11's.
    std::vector<std::string> lstBg;
    engine::Handle<engine::Image> background;
    engine::Handle<UpgradeItemManager> itemManager;
    engine::Handle<ManageItemUpgrade> cardManager;
    engine::Handle<engine::GameObject> clone, Info, MainPopup, Block;
    // The screen's own music, played over the paused game music and map ambience.
    engine::Handle<engine::AudioSource> _AudioUpgrade;

    NamePopups GetNamePopup() override { return NamePopups::Upgrade; }
    void ActiveInfo(bool open);
    void OnClickCloseInfo();
    // After the info panel stored a new level: the card celebrates and the recommendation moves on.
    void UpdateItem(int IDItem);
    void CheckRecomend(const std::vector<engine::Handle<ItemUpgradeHandlde>>& cards);
    // The same rule over a board of per-restaurant cards.
    void CheckRecomend(const std::vector<engine::Handle<ItemUpgradeBase>>& cards);
    // The board's card or cell at a place in item order (as `index`), whichever kind this
    // restaurant's board holds; null when there is none. Pressing it opens its info panel.
    engine::GameObject* CardAt(int place) const;
    void PressCardAt(int place);
    void ClickTabCook();
    void ClickTabCarrot() {}
    void OnClickCloseButton();
    void HidePopup(bool isShowTopbar);
    void Hide() override;
    // Input is held while a card celebrates; never left raised.
    void SetBlock(bool on);
    bool Blocked() const;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PauseGameSounds(bool pause);
    void LayOutForDevice();
    void BuildBoard();
    void CheckBoardRecommendation();
    void TabCheck();
    engine::Routine CheckRecommendLater();
    engine::Routine SuccessSequence(int IDItem);
    bool bound_ = false;
    bool topbarShown_ = false;
    bool tutorialAsked_ = false;
};
