#pragma once
// Product keys of the shop's packs; the key table of the game database may name others.
#include <string>

struct GameConstanIAP {
    static inline std::string IAP_COMBO1 = "combo01", IAP_COMBO2 = "combo02", IAP_COMBO3 = "combo03",
                              IAP_COMBO4 = "combo04", IAP_COMBO5 = "combo05", IAP_COMBO6 = "combo06";
    static inline std::string IAP_GEM_PACK1 = "gem01", IAP_GEM_PACK2 = "gem02", IAP_GEM_PACK3 = "gem03",
                              IAP_GEM_PACK4 = "gem04", IAP_GEM_PACK5 = "gem05", IAP_GEM_PACK6 = "gem06",
                              IAP_GEM_PACK7 = "gem07", IAP_GEM_PACK8 = "gem08";
    static inline std::string IAP_HELPER_PACK = "helperpack";
    // The timed offers: the welcome chain (sale keys are taken, the others show the former price),
    // the no-ads offer (former price, pack, no-ads alone), the starter kits and the bundle.
    static inline std::string IAP_WELCOMEPACK = "welcomepacknew", IAP_WELCOMEPACK_SALE = "welcomepacknewsale",
                              IAP_SUPER_WELCOMEPACK = "supperwelcomepacknew",
                              IAP_SUPER_WELCOMEPACK_SALE = "supperwelcomepacknewsale",
                              IAP_MEGA_WELCOMEPACK_SALE = "megawelcomepacknewsale";
    static inline std::string IAP_REMOVE_ADS = "noads02", IAP_REMOVE_ADS_SALE = "noads01",
                              IAP_REMOVE_ADS_NORMAL = "removeads01";
    static inline std::string IAP_StarterKit1 = "kit01", IAP_StarterKit1_Sale = "kit01sale", IAP_StarterKit2 = "kit02",
                              IAP_StarterKit2_Sale = "kit02sale";
    static inline std::string IAP_Bundle1 = "bundle01", IAP_LimatedSale = "bundle01sale", IAP_Bundle1_Sale = "bundle01sale";
    // The feature pack's three sale packs and pack 3 again at full price once taken.
    static inline std::string IAP_FEATURE_PACK1_SALE = "featurepack01sale", IAP_FEATURE_PACK2_SALE = "featurepack02sale",
                              IAP_FEATURE_PACK3_SALE = "featurepack03sale", IAP_FEATURE_PACK3 = "featurepack03";
    // The great deal's steps and the cheaper packs beside steps 1 and 2.
    static inline std::string IAP_GREAT_DEAL1 = "greatdeal12", IAP_GREAT_DEAL12 = "greatdeal11", IAP_GREAT_DEAL2 = "greatdeal22",
                              IAP_GREAT_DEAL22 = "greatdeal21", IAP_GREAT_DEAL3 = "greatdeal3";
};
