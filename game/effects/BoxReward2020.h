#pragma once
// The shared reward box: a closed box drops in, opens on a tap (or by itself), its reward items
// pop out into a grid, and on tap-to-continue each item flies to its top-bar counter, which counts
// up as it lands; then the box closes. It only presents: the caller has granted the rewards.
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;
}  // namespace engine
class ItemRewardIAP2020;

class BoxReward2020 : public SceneSingleton<BoxReward2020, PopupBase> {
public:
    // The open box; null once it has been destroyed.
    static BoxReward2020* Instance();
    static constexpr bool KeepFirst = true;  // the first box answers until it is destroyed
    static constexpr bool KeepWhileDisabled = true;
    static inline int indexPopupOther = 0;
    // A box that has been given no item by then closes by itself.
    static constexpr float EmptyBoxSeconds = 3.f;

    engine::Handle<engine::SkeletonGraphic> animBoxReward;
    engine::Handle<engine::GameObject> btnTaptocontinue, btnBox, imgBlack, imgReward, imgTxtReward;
    engine::Handle<engine::GameObject> Prefab, Parent, viewport, confetti, btnBackpackfake;
    engine::Handle<engine::Text> txtTapToContinue;
    std::vector<engine::Handle<ItemRewardIAP2020>> Clones;
    std::vector<engine::Vec3> LstPosGripItems;
    std::vector<std::string> lstRewardSpr;  // the banner by language, English first
    // Lights of the box, confetti cannons, the burst when items spawn, and the effects of the
    // season-pass box; a path the template leaves out is skipped.
    std::vector<engine::Handle<engine::ParticleSystem>> lstEffect, LstPaper, EffectSpawBox;
    engine::Handle<engine::ParticleSystem> EffectSpawItem;

    NamePopups GetNamePopup() override { return NamePopups::BoxReward2020; }
    void Show() override;
    void Hide() override;

    // Adds one reward item; nothing without an item template or a grid.
    virtual void CreateOneItems(REWARD_TYPE type, int value, bool nativeSize);
    void SetAutoOpenGiftBox(float waitTime);
    // Adds the rewards, in order, to the open box; false when no box is open. Icons take their
    // native size, or only those of coins and gems with `nativeCoinGemOnly`.
    static bool AddItems(const std::vector<std::pair<REWARD_TYPE, int>>& rewards, bool nativeCoinGemOnly = false);
    virtual void ClickBox();
    void ClearLstClone();

    // Run by the box skeleton's events of the same name, and by subclasses.
    void RunEffectBox();
    void StopEffectLight();
    void RunEffectSpawItem();
    void FireCannonPaper();
    // With index 1 the achievements popup under the box is hidden, or opened again.
    void HideOtherPopup(int indexPopup);
    void ReShowOtherPopup(int indexPopup);
    void BackScaleDefaul(float time, engine::GameObject* item);

    // The steps the box has reached; tests and the bot read them.
    bool isOpened() const { return opened_; }
    bool isFlying() const { return flying_; }
    int flightsLanded() const { return landed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    virtual void CheckShowImgReward();
    virtual engine::Routine GetPosItemGrip();
    virtual engine::Routine PlayAnimBox();
    virtual engine::Routine IEHide(float time);
    // Brings the items out of the box into their grid.
    void AllStepSpawItem();

private:
    void ListenToBoxEvents();
    std::vector<std::string> effectPaths_, paperPaths_, spawBoxPaths_;
    std::string spawItemPath_;
    engine::Routine ShowItemReward();
    engine::Routine FlyItemReward();
    void FlyOne(ItemRewardIAP2020* item);
    void Landed(REWARD_TYPE type);
    static void LandedAfterClose(REWARD_TYPE type);
    void SetCountersBack();
    engine::Vec3 GetPosEnd(REWARD_TYPE type) const;

    engine::RoutineHandle cor_wait_auto_open;
    bool listening_ = false;
    bool opened_ = false;
    bool flying_ = false;
    bool closing_ = false;
    int landed_ = 0;
    int pendingCoins_ = 0, pendingGems_ = 0;
};
