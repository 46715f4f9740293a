#pragma once
// The option picker: shows the three looks of one decorable item, marks the owned ones, previews a
// look on the item and confirms one; a price bubble above the confirm button shows what taking the
// selected look costs (nothing, gems, or an advertisement). The item decides what a confirmation
// costs and records; closing the picker puts every previewed look back to the stored one.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventPayloads.h"
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"
#include "upgrades/itemDecorate.h"

namespace engine {
class Image;
class Text;
class GameObject;
class Transform;
}  // namespace engine

class SelectOptionController : public SceneSingleton<SelectOptionController, PopupBase> {
public:
    static constexpr bool KeepFirst = true;
    static SelectOptionController* Instance() { return Current(); }

    static inline int IDMission = 0;
    // Raised between a paid-out advertisement for a look and the confirmation that follows it.
    static inline std::vector<std::string> UserinteractRewardAds;

    bool isShowBupbleGem = false;
    bool isShowBupbleAds = false;
    int Option = 2;
    DecorateRequest ID_Option_Choose{};
    int Proti = 1;
    std::string SpriteAtlas;
    bool checkTut = false;

    std::array<engine::Handle<engine::Image>, 3> imgOption, lstImgBGOption;
    std::array<engine::Handle<engine::GameObject>, 3> ticks;
    engine::Handle<engine::GameObject> btnChoose, btnClose, bupbleGem;
    engine::Handle<engine::Transform> RectBG;
    engine::Handle<engine::Text> txtnumGem;
    engine::Handle<engine::Image> imgIconGemBupble;
    std::vector<std::string> lstSprBGOption, lstSprIcon;
    // The book cover the outer pages show while the book opens.
    std::string sprBiasach = "Decorate/book_cover";
    static constexpr float PageTurnSeconds = 0.5f;
    static constexpr float SecondPageDelay = 0.15f;

    NamePopups GetNamePopup() override { return NamePopups::SelectOption; }
    int GetPriority() override { return Proti; }
    void Show() override;
    void Hide() override;

    // Shows item IDAtlas's three looks from its set's atlas, reading the atlas first where it is not yet.
    void LoadAtlast(int bundlepack, int IDAtlas);
    void SetOption(int look);
    void ChooseOption();
    void SetNumGemOption(int gems);
    void SetactiveBupblGem();
    void WatchAds();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static int Set();
    void Create();
    void SetDefaulOption();
    void PlacePanel();
    void ShowOwned();
    void PlayBookAnimation();
    // Turns page `k` (0 or 2) about the vertical axis from `from` to `to` degrees; the cover shows
    // until the page passes edge-on at `edge`.
    void TurnPage(int k, float from, float to, float delay, float edge, std::function<void()> done);
    void ShowButtons();
    void AdsLook();
    engine::Routine ShowPictures();
    engine::Routine RewardLook();
    bool created_ = false;
};
