#pragma once
// What each bus event carries, fixed where the event is named: senders and listeners of an event
// are checked against this one line at compile time. An event without a line carries nothing.
#include <optional>
#include <string>
#include <type_traits>

#include "core/events/EventName.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// A coin tip floats up from a served customer; `atMachine` when it came from a station.
struct CoinTipShown {
    int coins = 0;
    engine::Vec2 at;
    bool atMachine = false;
};

// The price of a served dish floats up where it was paid.
struct CoinPriceShown {
    int coins = 0;
    engine::Vec2 at;
};

// What one serving, landing or combo earned in the level: added to the level's score by its owner.
struct EarnedScore {
    int coins = 0;
    int dishes = 0;
    int likes = 0;
};

// The level's score after a change, as its owner holds it.
struct LevelScoreShown {
    int coins = 0;
    int dishes = 0;
    int likes = 0;
};

// A preview or confirm request of a decoration: (item number, look 1 to 3, confirm).
struct DecorateRequest {
    int id = 0;
    int option = 0;
    bool confirm = false;
};

// The resort button and the decoration chooser ask for decoration set `set` when `load` is set.
struct ResortRequest {
    bool load = false;
    int set = 0;
};

// The hint hand points at a station (or a storage slot) the player tapped in vain.
struct HandErrorRequest {
    int target = 0;
    bool isStorage = false;
    int juice = 0;
};

// A restaurant's download button is shown (or its upgrade marker instead).
struct DownloadButtonState {
    int restaurant = 0;
    bool active = false;
};

// The map scrolls to a level over `duration` seconds.
struct MapScrollRequest {
    int level = 0;
    float duration = 0.f;
};

template <EventName E>
struct PayloadOf {
    using type = void;
};

#define GRILLMOOR_EVENT_PAYLOAD(Event, Type) \
    template <>                              \
    struct PayloadOf<EventName::Event> {     \
        using type = Type;                   \
    }

// The back button sends nothing, the resort button and the decoration chooser a request.
GRILLMOOR_EVENT_PAYLOAD(ClickBtnResort, std::optional<ResortRequest>);
GRILLMOOR_EVENT_PAYLOAD(ChangeActiveBtnVideo, bool);
GRILLMOOR_EVENT_PAYLOAD(ChangeTextTimeVideo, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeTextNumVideo, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeActiveobjectvideo, bool);
GRILLMOOR_EVENT_PAYLOAD(ChangeTextNumMail, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeActiveObjectnumMail, bool);
GRILLMOOR_EVENT_PAYLOAD(ChangeActiveImgNoticeLoggined, bool);
GRILLMOOR_EVENT_PAYLOAD(ChangeProgressRes1, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeProgressRes2, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeProgressRes3, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeProgressRes4, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeProgressRes5, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeProgressRes6, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeProgressRes7, std::string);
GRILLMOOR_EVENT_PAYLOAD(ChangeProgressRes8, std::string);
GRILLMOOR_EVENT_PAYLOAD(RunEffectGemPiggyBank, int);  // the level count
GRILLMOOR_EVENT_PAYLOAD(UpdateTextGembtnPiggy, int);  // gems to show
GRILLMOOR_EVENT_PAYLOAD(ClickBtnEvent, bool);
GRILLMOOR_EVENT_PAYLOAD(ShowRewardEventPopup, engine::Vec2);   // where the box starts, screen pixels
GRILLMOOR_EVENT_PAYLOAD(ShowReviewRewardEvent, engine::Vec2);  // where the preview stands, screen pixels
GRILLMOOR_EVENT_PAYLOAD(InitCoinTips, CoinTipShown);
GRILLMOOR_EVENT_PAYLOAD(ScoreEarned, EarnedScore);
GRILLMOOR_EVENT_PAYLOAD(ScoreChanged, LevelScoreShown);
GRILLMOOR_EVENT_PAYLOAD(InitCoinPrice, CoinPriceShown);
GRILLMOOR_EVENT_PAYLOAD(InitDishDW, engine::Vec2);
GRILLMOOR_EVENT_PAYLOAD(ActionCompHideEventReward, bool);
GRILLMOOR_EVENT_PAYLOAD(ClickBtnGiftEventLD, bool);  // the gift buttons' interactable state
GRILLMOOR_EVENT_PAYLOAD(CompCoinFoodGamePlay, int);
GRILLMOOR_EVENT_PAYLOAD(FlyLikeGameplay, engine::Handle<engine::GameObject>);
GRILLMOOR_EVENT_PAYLOAD(InitFullStar, int);  // restaurant id
GRILLMOOR_EVENT_PAYLOAD(ChangeLanguage, bool);  // true for the English fallback
GRILLMOOR_EVENT_PAYLOAD(ChangeSizeMainCamera, int);  // orthographic size
GRILLMOOR_EVENT_PAYLOAD(ChangeActiveNoticeMenu, bool);
GRILLMOOR_EVENT_PAYLOAD(ClickItemLockRes, bool);
GRILLMOOR_EVENT_PAYLOAD(ActiveDecorate, bool);
GRILLMOOR_EVENT_PAYLOAD(animShowbtncloseShop, float);  // delay in seconds
GRILLMOOR_EVENT_PAYLOAD(ActiveWatchAdsTopbarmapCoin, bool);
GRILLMOOR_EVENT_PAYLOAD(ChangeOptionItemDecorate, DecorateRequest);
GRILLMOOR_EVENT_PAYLOAD(ChooseOptionItemDecorate, DecorateRequest);
GRILLMOOR_EVENT_PAYLOAD(ChangeActiveNoticeSpin, bool);
GRILLMOOR_EVENT_PAYLOAD(BuyExchanceShop, int);
GRILLMOOR_EVENT_PAYLOAD(UsingBoost11, bool);
GRILLMOOR_EVENT_PAYLOAD(BlockClickChooseDeco, bool);
GRILLMOOR_EVENT_PAYLOAD(TriggerUpgrade, bool);
GRILLMOOR_EVENT_PAYLOAD(ShowHand, float);  // delay in seconds
GRILLMOOR_EVENT_PAYLOAD(ResetIsClick, engine::GameObject*);  // the station that was tapped
GRILLMOOR_EVENT_PAYLOAD(SetHandError, HandErrorRequest);
GRILLMOOR_EVENT_PAYLOAD(DestroyHandError, int);  // target number shown before
GRILLMOOR_EVENT_PAYLOAD(AnimRes, int);  // restaurant id
GRILLMOOR_EVENT_PAYLOAD(AnimLandMask, int);  // level of the landmark
GRILLMOOR_EVENT_PAYLOAD(DownloadRes, int);  // restaurant id
GRILLMOOR_EVENT_PAYLOAD(ActiveButtonDownLoad, DownloadButtonState);
GRILLMOOR_EVENT_PAYLOAD(DisableButonDownload, int);
GRILLMOOR_EVENT_PAYLOAD(UnlockGift, int);  // level of the gift box
GRILLMOOR_EVENT_PAYLOAD(DestroyGift, int);  // level of the gift box
GRILLMOOR_EVENT_PAYLOAD(ScrollMap, MapScrollRequest);
GRILLMOOR_EVENT_PAYLOAD(UpdateUI, bool);
GRILLMOOR_EVENT_PAYLOAD(AnimUnlockRes, int);  // restaurant id

#undef GRILLMOOR_EVENT_PAYLOAD

template <EventName E>
using PayloadOf_t = typename PayloadOf<E>::type;

template <EventName E>
inline constexpr bool HasPayload = !std::is_void_v<PayloadOf_t<E>>;

template <class T>
struct IsOptionalPayload : std::false_type {};
template <class T>
struct IsOptionalPayload<std::optional<T>> : std::true_type {
    using value_type = T;
};

// An event whose payload may be left out: nothing, or an optional one.
template <EventName E>
inline constexpr bool MaySendNothing = !HasPayload<E> || IsOptionalPayload<PayloadOf_t<E>>::value;
