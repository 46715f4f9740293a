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
};
