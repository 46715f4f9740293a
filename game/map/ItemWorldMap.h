#pragma once
// One restaurant of the world selection strip: its icon, name and key progress in its look
// (locked, reached, complete, coming soon), and what a tap on it does: scroll the map to it, switch
// to its world, or point at its world's download.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class ProgressBar;
class Text;
}  // namespace engine

class ItemWorldMap : public engine::Behaviour {
public:
    int IDRes = 0;
    engine::Handle<engine::Text> txtNameRes, txtProgress, txtComingsoon;
    engine::Handle<engine::Image> imgBgHeader, imgRes, imgBGProgress, imgBGItem;
    std::vector<std::string> lstImgHeader, lstImgIconRes, lstImgBGProgress, lstImgBgItem;
    std::string IconResLock, IconResCommingSoon;
    engine::Handle<engine::GameObject> obBGLocked, obProgressLocked, obHeaderPro, obDownload, obComPlete, obComingsoon,
        obProgress, btnItem;
    engine::Handle<engine::ProgressBar> progressBar;
    static constexpr std::array<int, 12> countKeyRes{0, 10, 20, 30, 30, 30, 30, 30, 40, 40, 40, 40};
    std::array<engine::Handle<engine::GameObject>, 2> obChid;
    // 0 locked, 1 reached, 2 complete, 3 coming soon.
    int status = 0;

    void SetIDes(int id) { IDRes = id; }
    void SetStatus();
    void UpdateUI();
    void ClickItem();
    // Where the map scrolls for a complete restaurant.
    static int ScrollLevel(int restaurant);
    // The world a restaurant belongs to in the strip.
    static int WorldOf(int restaurant);

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;

private:
    void ShowLocked(bool comingSoon);
    void ShowReached();
    void ShowTexts(int keys);
    void ClickReached();
    void ClickComplete();
    const std::string& Pick(const std::vector<std::string>& sprites, size_t index) const;
    bool lifted_ = false;
};
