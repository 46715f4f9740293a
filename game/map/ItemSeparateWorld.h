#pragma once
// A world's header in the world selection strip: its number and, while a downloadable world's
// map is missing or stale, a download button with a pointing hand.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemSeparateWorld : public engine::Behaviour {
public:
    int IDMap = 0;
    engine::Handle<engine::GameObject> btnDownload, txtComingSoon, AnimHand;
    engine::Handle<engine::Image> imgMC;
    engine::Handle<engine::Text> txtWorld;

    void SetID(int id) { IDMap = id; }
    void UpdateUI();
    void DownBundleMap();
    void SetActiveHand(bool on);
    engine::Routine IEDownLoadMap(int world);
    // The world's map is current, or no version is expected of it.
    static bool UpToDate(int world);

    void Awake() override;
};
