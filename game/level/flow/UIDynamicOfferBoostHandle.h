#pragma once
// The offer of one missing pre-level booster after a loss: 1 of it for a rewarded advertisement or
// 4 in a pack, by how often in a row this level was lost. The booster flies onto its button of the
// replay popup and is switched on for the next try. Kept for the level and re-activated.
#include <functional>
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class UIDynamicOfferBoostHandle : public SceneSingleton<UIDynamicOfferBoostHandle, PopupBase> {
public:
    // The loss counter lives for the run of the app.
    static inline int last_level_play = 0;
    static inline int last_res_play = 0;
    static inline int last_level_play_lose_count = 0;
    static inline int current_loop = 0;
    static inline bool is_show_pack_ads = false;
    static inline bool is_show_pack_iap = false;

    static void CountLoseLevel();
    // Whether this loss shows the offer; sets which form.
    static bool CheckPackToShow();
    // Boosters 1, 3, 6 and 26 are on offer.
    static bool IsOffered(int boostId);
    static std::string ProductId(int boostId, const std::string& tier);

    static UIDynamicOfferBoostHandle* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;

    engine::Handle<engine::GameObject> main_ads, main_iap;
    engine::Handle<engine::Image> img_icon_ads, img_icon_iap, img_icon_iap_bonus;
    engine::Handle<engine::Text> txt_bonus_percent;
    engine::Handle<engine::Button> btn_watch_ads, btn_close_ads, btn_info_ads, btn_iap, btn_close_iap, btn_info_iap;
    engine::Handle<engine::Transform> info_point;
    std::string spr_boost_1 = "Booster/boost_1", spr_boost_3 = "Booster/boost_3", spr_boost_6 = "Booster/boost_6",
                spr_boost_26 = "Booster/boost_26";
    int current_boost_id = 0;
    std::function<void()> reward_success, iap_success;

    void InitADS(int boostId);
    void InitIAP(int boostId);
    void OnWatch();
    void OnChoosePack();
    void OnClose();
    void OnInfo();
    void Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::string* Sprite(int boostId) const;
    // Hands the level over to the replay popup and flies `amount` of the booster onto it.
    void Grant(int boostId, int amount);
};
