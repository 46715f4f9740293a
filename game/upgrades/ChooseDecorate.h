#pragma once
// The decoration set chooser: one entry per set. An entry enters its set's scene, or, for set 2
// while its content is missing or outdated, downloads "decorate2.zip" with its progress, installs it
// and enters the set. A set is recorded as installed only once its archive has opened.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "map/DownloadHandle.h"
#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ChooseDecorateItem;

class ChooseDecorate : public SceneSingleton<ChooseDecorate, PopupBase> {
public:
    static ChooseDecorate* Instance() { return Current(); }

    engine::Handle<engine::GameObject> Itemtemplate, Parent, imgBlack, blockClick;
    std::vector<engine::Handle<ChooseDecorateItem>> lstClone;
    engine::Handle<ChooseDecorateItem> Itemtemp;
    int Priority = 5;

    NamePopups GetNamePopup() override { return NamePopups::ChooseDecorate; }
    int GetPriority() override { return Priority; }
    void Hide() override;

    void InitItem();

    void Awake() override;
    void OnDestroy() override;

private:
    void BlockClick(bool on);
};

class ChooseDecorateItem : public DownloadHandle {
public:
    int IDDecorate = 0;
    engine::Handle<engine::Button> btnItem, btnDownload;
    engine::Handle<engine::Text> txtDownload, txtTagname;
    engine::Handle<engine::GameObject> imgFill;
    engine::Handle<engine::Image> imgBGDeco, imgCicle;
    std::vector<std::string> lstsprBG, lstCicle;
    std::pair<bool, int> LoadDecorate_id{false, 0};
    bool isclick = false;

    // Set 2 is ready when its file is in the data folder and its installed version is the expected one.
    static bool SetTwoReady();

    void setID(int id) { IDDecorate = id; }
    void LoadDeco(int id);
    void StartDownloadDeco();
    void UpdateUI();

    void Reload() override;
    void OnDownloadError() override;
    void ResetProgress() override;
    void OnSavedToDisk() override;
    void OnProgress(float progress, engine::Text* txt, engine::Image* img, engine::ProgressBar* bar) override;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;

private:
    void AfterInstall();
    void Block(bool on);
    bool started_ = false;
};
