/*
 * Lets the player pick one of two decoration sets and downloads the second when it is not
 * installed. The chooser clones one entry per set; each entry draws itself as ready or
 * downloadable, and a tap either requests the resort scene or starts the download. A finished
 * download is unpacked, its version recorded, and the new bundle loaded. Entries never touch the
 * chooser directly: they raise and lower its click block through the BlockClickChooseDeco event,
 * and every path that stays on this screen has to lower it again.
 */
#include "upgrades/ChooseDecorate.h"

#include "core/util/DownloadBindings.h"
#include "core/util/ListUrl.h"
#include "core/util/Required.h"
#include "online/SceneLoading.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(ChooseDecorate);
REGISTER_COMPONENT(ChooseDecorateItem);

namespace {

constexpr const char* InstalledKey = "BundleDecorate20";
constexpr const char* Archive = "decorate2.zip";
constexpr int SetTwoScene = 5;

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

void NoInternetOnMap() {
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
}

}  // namespace

// ---- chooser

void ChooseDecorate::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    Parent = engine::Handle<engine::GameObject>(RequireChild("Main/Entries"));
    Itemtemplate = engine::Handle<engine::GameObject>(RequireChild("Main/EntryTemplate"));
    blockClick = engine::Handle<engine::GameObject>(RequireChild("BlockClick"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    // A missing view ends the setup here, before anything below uses it.
    if (bindingFailed()) return;
    engine::Handle<ChooseDecorate> self(this);
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    GameSetting::setAlphaBlack(imgBlack.get(), 0.75f);
    InitItem();
    // Starts lowered; from here on only the event changes it.
    blockClick->SetActive(false);
    EventDispatcher::Instance().AddListener<EventName::BlockClickChooseDeco>(EVENT_HANDLER(BlockClick));
}

void ChooseDecorate::OnDestroy() {
    SceneSingleton::OnDestroy();
    EventDispatcher::Instance().RemoveListener<EventName::BlockClickChooseDeco>(EVENT_HANDLER(BlockClick));
}

// Makes one entry for each set under Parent, and makes none if the template or the parent is
// missing.
void ChooseDecorate::InitItem() {
    engine::GameObject* source = Itemtemplate.get();
    engine::GameObject* parent = Parent.get();
    if (!source || !parent) return;
    for (int set : {1, 2}) {
        engine::GameObject* copy = engine::Instantiate(source, parent->transform());
        copy->SetName("Set" + std::to_string(set));
        auto* entry = copy->GetComponent<ChooseDecorateItem>();
        if (!entry) continue;
        // The id goes in before the copy is activated, because the first enable draws the entry
        // from it.
        entry->setID(set);
        copy->SetActive(true);
        Itemtemp = engine::Handle<ChooseDecorateItem>(entry);
        lstClone.push_back(Itemtemp);
    }
}

void ChooseDecorate::BlockClick(bool on) {
    if (engine::GameObject* block = blockClick.get()) block->SetActive(on);
}

void ChooseDecorate::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}

// ---- entry

bool ChooseDecorateItem::SetTwoReady() {
    // Set 2 is ready only when its folder exists and the recorded version equals the current one.
    // Raising versionBundleDeco2 therefore offers the download again even though the old files are
    // still there.
    const std::string file = engine::Files::Join(engine::Application::persistentDataPath(), "decorate2");
    return engine::Files::Exists(file) && engine::Prefs::GetString(InstalledKey, "0") == GameSetting::versionBundleDeco2;
}

bool ChooseDecorateItem::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"lstsprBG", "lstCicle"}, error)) return false;
    if (!(engine::ReadProp(props, "lstsprBG", lstsprBG, error) && engine::ReadProp(props, "lstCicle", lstCicle, error)))
        return false;
    // UpdateUI indexes both lists with 0 or 1, so fewer than two sprites is refused at load.
    if (lstsprBG.size() < 2 || lstCicle.size() < 2) {
        error = "lstsprBG and lstCicle name a sprite for each of the two sets";
        return false;
    }
    return true;
}

void ChooseDecorateItem::Awake() {
    DownloadBindings views(this);
    btnItem = views.Get<engine::Button>("BtnItem");
    btnDownload = views.Get<engine::Button>("BtnDownload");
    txtDownload = views.Get<engine::Text>("BtnDownload/Label");
    txtTagname = views.Get<engine::Text>("Name");
    // The same Fill object is held twice, here to show or hide it and below as an image to set its
    // amount.
    imgFill = views.Object("Fill");
    imgBGDeco = views.Get<engine::Image>("BtnItem");
    imgCicle = views.Get<engine::Image>("Badge");
    txtProgress = views.Get<engine::Text>("Progress");
    imgProgress = views.Get<engine::Image>("Fill");
}

void ChooseDecorateItem::OnEnable() {
    PopupBase::OnEnable();
    // Listener and first drawing happen once; later enables would otherwise add a second tap
    // handler to the item.
    if (started_) return;
    started_ = true;
    engine::Handle<ChooseDecorateItem> self(this);
    if (engine::Button* item = btnItem.get())
        item->onClick.AddListener([self] {
            if (self) self->LoadDeco(self->IDDecorate);
        });
    UpdateUI();
}

void ChooseDecorateItem::UpdateUI() {
    // Set 1 needs no download and is always ready.
    const bool ready = IDDecorate == 1 || SetTwoReady();
    const size_t at = IDDecorate == 2 ? 1 : 0;
    if (engine::Image* badge = imgCicle.get()) badge->SetSprite(lstCicle[at]);
    if (engine::Image* picture = imgBGDeco.get()) picture->SetSprite(lstsprBG[at]);
    if (engine::Text* name = txtTagname.get())
        name->SetText(engine::Localization::GetTranslation(IDDecorate == 2 ? "Decorate/Decorate2_Name" : "Decorate/Decorate1_Name"));
    // A set that is not ready cannot be opened; its full overlay and the download button show
    // instead.
    if (engine::Button* item = btnItem.get()) item->interactable = ready;
    SetActive(imgFill, !ready);
    if (engine::Image* fill = imgProgress.get()) fill->SetFillAmount(1.f);
    if (engine::Text* progress = txtProgress.get()) progress->gameObject()->SetActive(false);
    engine::Button* download = btnDownload.get();
    if (!download) return;
    download->gameObject()->SetActive(!ready);
    if (ready) return;
    if (engine::Text* label = txtDownload.get()) label->SetText(engine::Localization::GetTranslation("Download"));
    // This runs again after an install, and a failed download leaves a reload handler on the
    // button. Without clearing, one tap could start more than one download.
    download->onClick.RemoveAllListeners();
    engine::Handle<ChooseDecorateItem> self(this);
    download->onClick.AddListener([self] {
        if (self) self->StartDownloadDeco();
    });
}

void ChooseDecorateItem::Block(bool on) { EventDispatcher::Instance().Dispatch<EventName::BlockClickChooseDeco>(on); }

// Opens a set. The first valid tap sets isclick and raises the block, so further taps on this
// entry stop at the check and the other entry is covered.
void ChooseDecorateItem::LoadDeco(int id) {
    Click();
    if (isclick) return;
    if (id != 1 && id != 2) return;
    isclick = true;
    Block(true);
    // Set 2 is requested on every opening, set 1 only when its bundle is not held already. Either
    // request goes out before the event that asks for the resort.
    if (id == 2) GameSetting::LoadBundleDecorate(2);
    else if (!GameSetting::myBundleResort1) GameSetting::LoadBundleDecorate(1);
    LoadDecorate_id = {true, id};
    EventDispatcher::Instance().Dispatch<EventName::ClickBtnResort>(ResortRequest{LoadDecorate_id.first, LoadDecorate_id.second});
}

void ChooseDecorateItem::StartDownloadDeco() {
    Click();
    if (!GameConstan::HasInternet()) {
        NoInternetOnMap();
        return;
    }
    if (IDDecorate != 2) return;
    // The block stays up for the whole download. OnDownloadError lowers it on failure, and
    // AfterInstall does so when the player stays in the current scene.
    Block(true);
    ResetProgress();
    if (engine::Text* progress = txtProgress.get()) progress->gameObject()->SetActive(true);
    DownloadFile(ListUrl::UrlBundleDecorate2, Archive, gameObject()->name(), txtProgress.get(), imgProgress.get(),
                 progressBar.get(), true);
}

// The overlay starts full and shrinks as data arrives, so 0% goes with a fill of 1.
void ChooseDecorateItem::ResetProgress() {
    percentage = 0.f;
    if (engine::Text* progress = txtProgress.get()) progress->SetText("0%");
    if (engine::Image* fill = imgProgress.get()) fill->SetFillAmount(1.f);
    if (engine::ProgressBar* bar = progressBar.get()) bar->SetValue(1.f);
}

void ChooseDecorateItem::OnProgress(float progress, engine::Text* txt, engine::Image* img, engine::ProgressBar*) {
    // The first real progress cancels the pending stall check, which would otherwise still fire
    // during a running download.
    if (progress > 0.f && !isTrackDownloading) {
        CancelInvoke("TrackTreoDown");
        stallCheckPending_ = false;
        isTrackDownloading = true;
    }
    // Without a progress text nothing below is updated, neither the overlay nor percentage.
    if (!txt) return;
    if (engine::Button* download = btnDownload.get(); download && download->gameObject()->activeSelf())
        download->gameObject()->SetActive(false);
    percentage = progress * 100.f;
    txt->SetText(PercentText(progress));
    // At a progress of 0.25 the percentage is 25 and the overlay still covers 0.75 of the picture.
    if (img) img->SetFillAmount(1.f - progress);
}

void ChooseDecorateItem::OnSavedToDisk() {
    DownloadHandle::OnSavedToDisk();
    if (IDDecorate != 2) return;
    // The version is recorded only once the archive opened as a bundle, so a broken download is offered again.
    if (!InstallBundleArchive(PersistentPath(Archive))) {
        OnDownloadError();
        return;
    }
    engine::Prefs::SetString(InstalledKey, GameSetting::versionBundleDeco2);
    Invoke("AfterInstall", [this] { AfterInstall(); }, 1.f);
}

// Puts the new set into use. If an older copy was loaded, it is swapped and the chooser stays
// open. Otherwise the bundle is loaded and the game moves to the set's scene, unless it is already
// there.
void ChooseDecorateItem::AfterInstall() {
    if (GameSetting::myBundleResort2 && GameSetting::myBundleResort2->isLoaded()) {
        // The old bundle is unloaded and released before the new one is requested, so the two are
        // not held together.
        GameSetting::myBundleResort2->Unload(true);
        GameSetting::myBundleResort2.reset();
        GameSetting::LoadBundleDecorate(2);
        UpdateUI();
        // The chooser stays open, so nothing else would lower its block.
        Block(false);
        return;
    }
    GameSetting::LoadBundleDecorate(2);
    UpdateUI();
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active && active->buildIndex() == SetTwoScene) {
        Block(false);
        return;
    }
    // The block stays up here because the scene is about to change. A plain load is the fallback
    // when the overlay does not take the request.
    if (!Required<SceneLoading>::Get().LoadThroughOverlay(SetTwoScene)) engine::SceneManager::LoadScene(SetTwoScene);
}

// Returns the entry to a state the player can retry from: block lowered, button shown again with a
// reload label, progress back at 0%.
void ChooseDecorateItem::OnDownloadError() {
    DownloadHandle::OnDownloadError();
    Block(false);
    if (engine::Button* download = btnDownload.get()) {
        // The start handler has to go first, or a tap would run both it and Reload.
        download->onClick.RemoveAllListeners();
        download->gameObject()->SetActive(true);
        engine::Handle<ChooseDecorateItem> self(this);
        download->onClick.AddListener([self] {
            if (self) self->Reload();
        });
        if (engine::Text* label = txtDownload.get()) label->SetText(engine::Localization::GetTranslation("Reload"));
    }
    ResetProgress();
    NoInternetOnMap();
}

void ChooseDecorateItem::Reload() {
    Click();
    DownloadHandle::Reload();
    // Offline, the reload handler stays on the button, so the player can simply tap again.
    if (CheckInterNet()) StartDownloadDeco();
}
