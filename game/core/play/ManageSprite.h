#pragma once
// Static sprite holders of the kitchens and the hook called before a level starts. Nothing fills
// them: every kitchen takes its sprites from the art catalogue by name.
#include <string>
#include <vector>

struct ManageSprite {
    static inline std::vector<std::string> LstSprBurger, LstSprHotdog, LstSprCoffee;
    static inline std::string SprSnack, SprMuffin, SprPotato;
    static inline std::vector<std::string> LstSprBBQMeat, LstSprBBQShirmp, LstSprBBQBeer, LstSprSFFish, LstSprSFLobster,
        LstSprSFCoca, LstSprSFSoup, LstSprTacos, LstSprChimi;
    static inline std::string SprSoup, SprConchas, SprJuice, BBQSprSoup, BBQSprCheese;
    static inline std::vector<std::string> LstSprDonut;
    static inline std::string SprJuiceDonut, SprKemdau, SprSocola, SprHat1, SprHat2;
    static inline std::vector<std::string> LstFoodPrefab;

    static void LoadSprite(int IDRes) { (void)IDRes; }
};
