/*
 * Holds shared content and screen state as static data, so scenes exchange values without passing
 * objects around. The bundle loaders fill the dictionaries and other code looks up an asset's
 * address by its name. Optional tables separate "not loaded yet" from "loaded but empty", so a
 * reader must test for presence before looking inside. Everything here lives in memory only and
 * starts again from the defaults below in each run.
 */
#pragma once
// Content taken from the open bundles (named assets by kind), the lists that the social, team and mail
// screens share, and the screen, language, volume and map-effect values. Assets are catalogue names,
// the form in which the engine addresses sprites, atlases, skeletons, templates and sounds.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rows/ChangeProfileParam.h"
#include "core/rows/ContentBundle.h"
#include "core/rows/EmailData.h"
#include "core/rows/InfoFriends.h"
#include "core/rows/RequetsInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
// A forward declaration is enough for the handle lists below and keeps the full scene object
// header out of this widely shared one.
class GameObject;
}

// Team badge colours are given as hex RGB.
constexpr engine::Color GameSettingHexRgb(unsigned rgb) {
    // Each channel is shifted down, masked to 8 bits and scaled to 0 to 1. For 0xFE2D7E the bytes
    // are 254, 45 and 126, giving about 0.996, 0.176 and 0.494; alpha is 1. Bits above the lowest
    // 24 are ignored.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, 1.f};
}

// The members are static inline, so the header can define them and every source file still shares
// one copy.
struct GameSettingCaches {
    // Loaded content. A dictionary is absent until its bundle has been loaded.
    static inline std::shared_ptr<ContentBundle> myBundleRes;
    // The four dictionaries belong to myBundleRes, one per asset kind, and LoadBundleRes replaces
    // them together. After a failed open they are present but empty, so presence alone does not
    // prove that the bundle is open.
    static inline std::optional<std::map<std::string, std::string>> listSpineRes, listSpriteRes, listObjRes, listAudioRes;
    static inline std::shared_ptr<ContentBundle> myBundleMap;
    static inline std::optional<std::map<std::string, std::string>> listSpriteMap;
    // A second map slot with its own sprite dictionary, so loading it through LoadBundleMap2
    // leaves the first map's sprites in place.
    static inline std::shared_ptr<ContentBundle> myBundleMap2;
    static inline std::optional<std::map<std::string, std::string>> listSpriteMap2;
    static inline std::shared_ptr<ContentBundle> myBundleResort1, myBundleResort2;
    // One dictionary per decoration bundle. ClearCacheResort empties them without making them
    // absent.
    static inline std::optional<std::map<std::string, std::string>> lstSpriteAtlasDecorateBundle1, lstSpriteAtlasDecorateBundle2;
    // Atlas names; empty until loaded.
    static inline std::string SpriteAtlas;
    static inline std::string ButtonMapAtlas;
    static inline std::string IAPSprite;
    static inline std::string Upgrade;

    // Screen and presentation.
    static inline bool isIphoneX = false;
    static inline bool isSceneIPAD = false;
    // The minimum is 5 and the maximum 100; both can be changed at run time, so code that clamps
    // between them relies on their order.
    static inline int MaxSizeCamera = 100, MinSizeCamera = 5;
    static inline bool isMinSizeCamera = true;
    static inline bool USETEXTMESH = true;
    // Valid positions are 0 to 19. Adding a colour means raising the array size too, as extra
    // initialisers do not compile.
    static inline const std::array<engine::Color, 20> badgeColor{
        GameSettingHexRgb(0xFE2D7E), GameSettingHexRgb(0xFFB437), GameSettingHexRgb(0xB9FF13), GameSettingHexRgb(0x5FD0F2),
        GameSettingHexRgb(0xDC52FF), GameSettingHexRgb(0xFF342D), GameSettingHexRgb(0xFED138), GameSettingHexRgb(0x90F501),
        GameSettingHexRgb(0x608BF1), GameSettingHexRgb(0xFF52F9), GameSettingHexRgb(0xFF6452), GameSettingHexRgb(0xFDFE0A),
        GameSettingHexRgb(0x3CDF62), GameSettingHexRgb(0x7252FF), GameSettingHexRgb(0xFF52AB), GameSettingHexRgb(0xFF8F53),
        GameSettingHexRgb(0xD9FF20), GameSettingHexRgb(0x3CDECF), GameSettingHexRgb(0xA853FF), GameSettingHexRgb(0xFF5270),
    };
    static inline std::vector<std::string> lstLanguage;
    // All twelve start at 0, so they cannot be told apart until they have been assigned.
    static inline int Language_English = 0, Language_Vietnamese = 0, Language_French = 0, Language_Japanese = 0,
                      Language_German = 0, Language_Spanish = 0, Language_Italian = 0, Language_Korean = 0,
                      Language_Russian = 0, Language_Thai = 0, Language_Chinese = 0, Language_Indonesian = 0;
    // The volumes start at 0 and hold no meaningful level until something sets them.
    static inline float VolumeMap = 0.f;
    static inline float VolumeRes1 = 0.f, VolumeRes2 = 0.f, VolumeRes3 = 0.f, VolumeRes4 = 0.f, VolumeRes5 = 0.f, VolumeRes6 = 0.f, VolumeRes7 = 0.f, VolumeRes8 = 0.f;
    static inline float VolumeRes9 = 0.f, VolumeUpgrade = 0.f;
    static inline bool isEnableMusic = false, isEnableSound = false;
    static inline engine::Vec2 PosGripSceneMap1{0, 0}, PosGripSceneMap2{0, 0};
    static inline float timeRoi = 0.f;
    // Handles for the six scale steps of GameSettingKitchen::AnimFood. There is one set for the
    // whole process, so it can describe only one bounce at a time.
    static inline engine::Tween tween1, tween2, tween3, tween4, tween5, tween6;

    // Map effects.
    static inline bool isShowKey = false, isShowCard = false, isShowRacing = false;
    static inline bool isEffectKeyCard = false, isEffect3star = false;
    static inline bool isTapUnlock = false, isTapingLandmark = false;
    static inline bool isUnBoxGiftByNewKey = false;
    static inline bool ShowHandButton = true;

    // Social lists. The request and friend tables are absent until first fetched.
    static inline std::vector<std::string> LstIDSendHeart, LstIDRequestSendHeart, LstIDFriends, LstNameFriends;
    static inline std::vector<std::string> lstfbidRequest;
    // Absent means never fetched, while a present but empty table means the fetch found nothing;
    // testing only for emptiness would lose that difference.
    static inline std::optional<std::map<std::string, RequetsInfo>> LstInfoAsk, LstInfoSend;
    static inline std::vector<engine::Handle<engine::GameObject>> lstObjSend, lstObjAsk;
    static inline std::optional<std::map<std::string, InfoFriends>> _lstInfoFriends, infoHeightscore;
    // Unlike the tables around it this map is always present. Use find to look something up,
    // because operator[] would insert an empty text for a missing key.
    static inline std::map<std::string, std::string> _lstAvataFriends;
    static inline std::optional<std::map<int, ChangeProfileParam>> DicProfile;
    static inline bool UseAvarFacebook = true;
    static inline std::vector<EmailData> datas;
    static inline bool isClickConnectFB = false, isClickShowPopupFB = false;
    static inline std::vector<std::string> LstLinkGoodglePlay, LstAppName;
};
