/*
 * Opening the popup gathers its items into one list per tab, posts a login request and draws the
 * profile found in the reply's data. A click on an item marks it, clears its rivals and redraws
 * the preview, whose current avatar is then copied into the frames. Two states stay apart
 * throughout: the tick shows the choice in force, while isSelect is the pending pick that
 * ClickBtnOK reads. Confirming builds a record from the picks, the cached profile and the typed
 * name, posts it and closes the popup without waiting for the answer. The cache in
 * GameSetting::DicProfile, keyed by user id, changes only in the success callback, so it keeps the
 * last confirmed profile until then.
 */
#include "online/ChangeProfile.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/RemoteImage.h"
#include "engine/core/JsonParse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/EventManager.h"
#include "online/APIServerManager.h"
#include "core/util/OptionalChild.h"
#include "core/util/Required.h"
#include "online/SettingsScreen.h"

REGISTER_COMPONENT(ItemChangeProfile);
REGISTER_COMPONENT(PreviewProfile);
REGISTER_COMPONENT(ChangeProfile);

namespace {

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

// An empty handle is skipped, so callers can pass optional children and list entries without
// testing them first.
void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// For any other component type this switches the whole game object that carries it, not just the
// component. A handle to a GameObject matches both overloads, and the plain function above wins
// because a non-template is preferred over an equally good template.
template <class T>
void SetActive(const engine::Handle<T>& component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

// DicProfile is an optional that may hold no map yet, so this test must come before any use of
// DicProfile->at(uid).
bool Cached(int uid) { return GameSetting::DicProfile && GameSetting::DicProfile->count(uid); }

// Stops at the first entry that is not a string, leaving the entries before it in out: ["a", 5]
// returns false with out holding "a". Callers must not use the list after a false.
bool ReadStrings(const engine::Json& value, std::vector<std::string>& out) {
    if (!value.is_array()) return false;
    out.clear();
    for (const auto& entry : value) {
        if (!entry.is_string()) return false;
        out.push_back(entry.get<std::string>());
    }
    return true;
}

}  // namespace

// ---- ItemChangeProfile ----

bool ItemChangeProfile::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, { "id", "kind" }, error)) return false;
    if (props.contains("id")) {
        if (!props["id"].is_number_integer()) {
            error = "ItemChangeProfile: id must be a whole number";
            return false;
        }
        id = props["id"].get<int>();
    }
    // A missing kind keeps the default Frame, but a kind that is not a string becomes "" and is
    // refused like an unknown word. Bind and the popup's sorting into tabs both depend on Type_,
    // so it has to be settled before either runs.
    if (props.contains("kind")) {
        const std::string kind = props["kind"].is_string() ? props["kind"].get<std::string>() : "";
        if (kind == "Frame") Type_ = TypeChangeProfile::Frame;
        else if (kind == "Avatar") Type_ = TypeChangeProfile::Avatar;
        else if (kind == "AvatarFaceBook") Type_ = TypeChangeProfile::AvatarFaceBook;
        else {
            error = "ItemChangeProfile: kind must be Frame, Avatar or AvatarFaceBook";
            return false;
        }
    }
    return true;
}

void ItemChangeProfile::Awake() { Bind(); }

// May run twice, once from the popup's Awake and once from the item's own; the test on btnItem
// makes the second run do nothing. Only frames look for an inner avatar image, and
// ShowAvatarInFrames passes over a frame that has none.
void ItemChangeProfile::Bind() {
    if (btnItem) return;
    btnItem = engine::Handle<engine::Button>(gameObject()->GetComponent<engine::Button>());
    imgTick = engine::Handle<engine::GameObject>(RequireChild("Tick"));
    imgChoose = engine::Handle<engine::GameObject>(RequireChild("Choose"));
    if (Type_ == TypeChangeProfile::Frame) imgAvatar = OptionalChild<engine::Image>(*this, "Avatar");
}

// Switching tabs disables and enables items again and again. The listener is therefore added here
// and removed in OnDisable; without that pairing one click would toggle the item several times.
void ItemChangeProfile::OnEnable() {
    engine::Handle<ItemChangeProfile> self(this);
    if (btnItem) btnItem->onClick.AddListener([self] { if (self) self->ClickItem(); });
    UpdateUI();
}

void ItemChangeProfile::OnDisable() {
    if (btnItem) btnItem->onClick.RemoveAllListeners();
}

// A click toggles. Clicking a selected item only clears its mark: the preview stays as it was and
// the kind is left with no pick, which ClickBtnOK fills from the cached profile or with id 1.
void ItemChangeProfile::ClickItem() {
    Click();
    isSelect = !isSelect;
    UpdateUI();
    if (!isSelect) return;
    ChangeProfile* popup = ChangeProfile::Instance.get();
    if (!popup) return;
    // Clears the rival picks before the preview changes, so at most one frame and one avatar stay
    // selected.
    popup->StatusChooseAllItem(this);
    switch (Type_) {
        case TypeChangeProfile::Frame: popup->ChangeFrameReView(id); break;
        case TypeChangeProfile::Avatar: popup->ChangeAvarReView(id); break;
        case TypeChangeProfile::AvatarFaceBook: popup->ChangeAvarFB(); break;
    }
}

void ItemChangeProfile::ActiveTick(bool shown) { SetActive(imgTick, shown); }

void ItemChangeProfile::UpdateUI() { SetActive(imgChoose, isSelect); }

// ---- PreviewProfile ----

bool PreviewProfile::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, { "lstSpriFrame", "lstSprAvar" }, error)) return false;
    // Each key is paired with the list it fills. An absent key leaves its list empty, and
    // UpdateFrame and UpdateAvar then keep the sprite the image already has.
    for (auto [key, out] : { std::pair{ "lstSpriFrame", &lstSpriFrame }, std::pair{ "lstSprAvar", &lstSprAvar } }) {
        if (props.contains(key) && !ReadStrings(props[key], *out)) {
            error = std::string("PreviewProfile: ") + key + " must be a list of sprite names";
            return false;
        }
    }
    return true;
}

void PreviewProfile::Awake() {
    AnimFrame = engine::Handle<engine::GameObject>(RequireChild("AnimFrame"));
    AnimAvar = engine::Handle<engine::GameObject>(RequireChild("AnimAvar"));
    imgFrame = engine::Handle<engine::Image>(Require<engine::Image>("Frame"));
    imgAvar = engine::Handle<engine::Image>(Require<engine::Image>("Avatar"));
    imgAvarFacebook = engine::Handle<engine::Image>(Require<engine::Image>("AvatarFacebook"));
    txtSourceAvar = engine::Handle<engine::Text>(Require<engine::Text>("Source"));
}

// Frame 1 is a still sprite and frame 2 an animated object, and exactly one of the two is shown.
// Any other id leaves the preview as it is.
void PreviewProfile::UpdateFrame(int idFrame) {
    if (idFrame == 1) {
        SetActive(AnimFrame, false);
        SetActive(imgFrame, true);
        if (imgFrame && !lstSpriFrame.empty()) imgFrame->SetSprite(lstSpriFrame[0]);
    } else if (idFrame == 2) {
        SetActive(AnimFrame, true);
        SetActive(imgFrame, false);
    }
}

// Id 3 is the social picture and 4 to 6 are the pawlet avatars; the remaining ids use the sprite
// list. Each path switches one of the three avatar objects on and the other two off, which
// ShowAvatarInFrames relies on to tell which one is showing.
void PreviewProfile::UpdateAvar(int idAvar) {
    if (idAvar == 3) {
        UpdateAvarFacebook();
        return;
    }
    static const char* const pawletKeys[] = { "Avatar_pawlet_1", "Avatar_pawlet_2", "Avatar_pawlet_3" };
    DataManager* data = DataManager::GetInstance();
    const bool pawlet = idAvar >= 4 && idAvar <= 6;
    // The range test must stay first, since it keeps idAvar - 4 inside the three keys. Id 5 looks
    // up "Avatar_pawlet_2" and, when that is owned, gets the label "avt2".
    if (pawlet && data && data->GetDataCurrency().GetString(pawletKeys[idAvar - 4]) == "owned") {
        SetActive(AnimAvar, true);
        if (AnimAvar)
            if (engine::Text* label = AnimAvar->GetComponentInChildren<engine::Text>()) label->SetText("avt" + std::to_string(idAvar - 3));
        SetActive(imgAvar, false);
        SetActive(imgAvarFacebook, false);
        if (txtSourceAvar) txtSourceAvar->SetText("Pawlet zone avatar.");
        return;
    }
    // Maps the id to a place in lstSprAvar: 1 gives 0, 2 gives 1, 7 gives 3 and 8 gives 4. A
    // pawlet avatar that is not owned falls back to 0. An id of 0 gives -4, which the bounds test
    // below rejects, so the image keeps its earlier sprite.
    const int position = idAvar == 1 ? 0 : idAvar == 2 ? 1 : pawlet ? 0 : idAvar - 4;
    SetActive(imgAvar, true);
    if (imgAvar && position >= 0 && position < static_cast<int>(lstSprAvar.size())) imgAvar->SetSprite(lstSprAvar[position]);
    SetActive(AnimAvar, false);
    SetActive(imgAvarFacebook, false);
    if (txtSourceAvar) txtSourceAvar->SetText("Default avatar.");
}

// The popup does the loading, into its image at BG/Preview/AvatarFacebook, while this method
// switches the images and sets the label. ChangeAvarFB calls in here and this calls back into the
// popup, so LoadFaceBookOrGoogleAvatar must not call UpdateAvarFacebook in turn.
void PreviewProfile::UpdateAvarFacebook() {
    if (ChangeProfile* popup = ChangeProfile::Instance.get())
        if (DataManager* data = DataManager::GetInstance()) popup->LoadFaceBookOrGoogleAvatar(data->m_DataSocial().avatarUrl());
    SetActive(AnimAvar, false);
    SetActive(imgAvarFacebook, true);
    SetActive(imgAvar, false);
    if (txtSourceAvar) txtSourceAvar->SetText("Facebook avatar.");
}

// ---- ChangeProfile ----

bool ChangeProfile::Owned(const std::string& key) {
    DataManager* data = DataManager::GetInstance();
    return data && data->GetDataCurrency().GetString(key) == "owned";
}

// Decided by whether a social picture address is stored, not by the login type that AskProfile and
// ClickBtnOK use. A social account without a picture address counts as false here.
bool ChangeProfile::LogedFacebook() {
    DataManager* data = DataManager::GetInstance();
    return data && !data->m_DataSocial().avatarUrl().empty();
}

void ChangeProfile::Awake() {
    TakeInstance();
    InputField = engine::Handle<engine::InputField>(Require<engine::InputField>("BG/Name"));
    btnOK = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnOK"));
    btnFrame = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnFrame"));
    btnAvatar = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnAvatar"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnClose"));
    Priview = engine::Handle<PreviewProfile>(Require<PreviewProfile>("BG/Preview"));
    imgAvarFacebook = engine::Handle<engine::Image>(Require<engine::Image>("BG/Preview/AvatarFacebook"));
    // Items are bound here because ClickbtnFrame hides the avatars as soon as the popup is
    // enabled, which may be before their own Awake has run. The social avatar goes into
    // lstCloneAvar with the others and is also kept in AvarFacebook.
    for (ItemChangeProfile* item : gameObject()->GetComponentsInChildren<ItemChangeProfile>(true)) {
        engine::Handle<ItemChangeProfile> handle(item);
        item->Bind();
        lstItem.push_back(handle);
        if (item->Type_ == TypeChangeProfile::Frame) lstCloneFrame.push_back(handle);
        else lstCloneAvar.push_back(handle);
        if (item->Type_ == TypeChangeProfile::AvatarFaceBook) AvarFacebook = handle;
    }
    auto byId = [](const auto& a, const auto& b) { return a->id < b->id; };
    // The order matters later: ShowProfile marks the front of each list, the lowest id, when no
    // profile is cached, and ClickbtnAvar decides by position which avatars to show.
    std::sort(lstCloneFrame.begin(), lstCloneFrame.end(), byId);
    std::sort(lstCloneAvar.begin(), lstCloneAvar.end(), byId);

    // The reply is drawn through the handles and sorted lists filled above, so the request has to
    // come after them.
    AskProfile();
    if (DataManager* data = DataManager::GetInstance()) data->GetDataCurrency().SetString("FrameDefaul", "owned");
    engine::Handle<ChangeProfile> self(this);
    if (btnFrame) btnFrame->onClick.AddListener([self] { if (self) self->ClickbtnFrame(); });
    if (btnAvatar) btnAvatar->onClick.AddListener([self] { if (self) self->ClickbtnAvar(); });
    if (btnOK) btnOK->onClick.AddListener([self] { if (self) self->ClickBtnOK(); });
    if (btnClose) btnClose->onClick.AddListener([self] { if (self) self->Hide(); });

    if (LogedFacebook()) {
        if (DataManager* data = DataManager::GetInstance()) LoadFaceBookOrGoogleAvatar(data->m_DataSocial().avatarUrl());
        SetActive(AvarFacebook, true);
        DataUtils::SetString("AvarFacebook", "ON");
    } else {
        SetActive(AvarFacebook, false);
    }
    // Ownership is copied from the currency store into "ON" flags, which the tab methods read. The
    // key spellings here must match those in ClickbtnFrame and ClickbtnAvar letter for letter, or
    // an owned item stays hidden.
    if (Owned("Frame_pawlet")) DataUtils::SetString("Frame_pawlet", "ON");
    for (int n = 1; n <= 3; ++n)
        if (Owned("Avatar_pawlet_" + std::to_string(n))) DataUtils::SetString("Avartar_pawlet_" + std::to_string(n), "ON");
}

void ChangeProfile::OnEnable() {
    if (GameSetting::isSceneIPAD) gameObject()->transform()->SetLocalScale(engine::Vec3{ 0.85f, 0.85f, 1.f });
    if (InputField) {
        InputField->characterLimit = NameLimit;
        InputField->ActivateInputField();
    }
    // Opens on the frame tab by running its button handler, so the click sound plays on opening
    // too.
    ClickbtnFrame();
}

void ChangeProfile::OnDestroy() {
    for (auto* button : { btnFrame.get(), btnAvatar.get(), btnOK.get(), btnClose.get() })
        if (button) button->onClick.RemoveAllListeners();
}

// Fills a local profile and copies it to out only when all four members pass, so a refused reply
// leaves the caller's value untouched. A missing or null member is accepted and keeps its default.
bool ChangeProfile::ReadProfile(const std::string& json, ChangeProfileParam& out) {
    const auto data = engine::ParseJson(json);
    if (!data.is_object()) {
        engine::Log::Warning("ChangeProfile: the server's profile is not a JSON object; nothing shown");
        return false;
    }
    ChangeProfileParam profile;
    auto readInt = [&](const char* key, int& value) {
        auto it = data.find(key);
        if (it == data.end() || it->is_null()) return true;
        // The range is checked on the 64-bit value before narrowing: 3000000000 is refused instead
        // of turning into some other int.
        if (!it->is_number_integer() || it->get<long long>() < INT32_MIN || it->get<long long>() > INT32_MAX) return false;
        value = it->get<int>();
        return true;
    };
    auto readText = [&](const char* key, std::string& value) {
        auto it = data.find(key);
        if (it == data.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        value = it->get<std::string>();
        return true;
    };
    if (!readInt("avatar_id", profile.avatar_id) || !readText("avatar_url", profile.avatar_url) ||
        !readText("fullname", profile.fullname) || !readInt("avatar_frame", profile.avatar_frame)) {
        engine::Log::Warning("ChangeProfile: the server's profile has a member of the wrong kind; nothing shown");
        return false;
    }
    out = profile;
    return true;
}

// The profile arrives as the data of a login reply, so each opening of the popup sends a login
// request: the social one for a non-zero login type, otherwise the device one.
void ChangeProfile::AskProfile() {
    engine::Handle<ChangeProfile> self(this);
    auto show = [self](const std::string& json) {
        ChangeProfileParam profile;
        // The popup may be closed and gone before the answer comes, so the handle is tested when
        // the reply arrives and not when the request is sent.
        if (self && ReadProfile(json, profile)) self->ShowProfile(profile);
    };
    if (DataLoginUtils::SyncLoginType() != 0) {
        APIServerManager::SendPostAPI(APILoginByFacebook(), [show](const APIResultBase& result) {
            auto* login = dynamic_cast<const APILoginResult*>(&result);
            if (!login) {
                engine::Log::Warning("Profile: cannot reach the game server to log in");
                return;
            }
            if (login->status == "0") show(login->data);
        });
        return;
    }
    APIServerManager::SendPostAPI(APILoginByDevice(), [show](const APIResultBase& result) {
        if (auto* login = dynamic_cast<const APILoginResult*>(&result)) show(login->data);
    });
}

void ChangeProfile::ShowProfile(const ChangeProfileParam& profile) {
    selft = profile;
    if (InputField) InputField->SetText(selft.fullname);
    if (Priview) {
        Priview->UpdateFrame(selft.avatar_frame);
        Priview->UpdateAvar(selft.avatar_id);
    }
    // Must follow the preview updates, since it copies whichever avatar they have just switched
    // on.
    ShowAvatarInFrames();
    const int uid = DataLoginUtils::SyncUserId();
    // With a cached profile only the ticks are set and isSelect is not touched. Pressing OK
    // without picking anything then finds no selected item and sends the cached ids again.
    if (Cached(uid)) {
        const ChangeProfileParam& cached = GameSetting::DicProfile->at(uid);
        for (auto& item : lstCloneFrame)
            if (item) item->ActiveTick(item->id == cached.avatar_frame);
        for (auto& item : lstCloneAvar)
            if (item) item->ActiveTick(item->id == cached.avatar_id);
        return;
    }
    // With no cached profile all marks are cleared first, then the first frame and first avatar
    // are both ticked and selected. OK without a click therefore sends those two ids.
    for (auto* list : { &lstCloneFrame, &lstCloneAvar })
        for (auto& item : *list) {
            if (!item) continue;
            item->ActiveTick(false);
            item->isSelect = false;
            item->UpdateUI();
        }
    for (auto* list : { &lstCloneFrame, &lstCloneAvar })
        if (!list->empty() && list->front()) {
            list->front()->isSelect = true;
            list->front()->ActiveTick(true);
            list->front()->UpdateUI();
        }
}

void ChangeProfile::ClickbtnFrame() {
    Click();
    for (auto& item : lstCloneAvar) SetActive(item, false);
    // Frame 2 appears only when its "ON" flag is set; other frames are shown regardless. The
    // leading test on item keeps an empty handle from being followed to read its id.
    for (auto& item : lstCloneFrame) SetActive(item, item && (item->id != 2 || DataUtils::GetString("Frame_pawlet", "") == "ON"));
    if (btnFrame) btnFrame->transform()->SetLocalScale(engine::Vec3{ 1.f, 1.f, 1.f });
    if (btnAvatar) btnAvatar->transform()->SetLocalScale(engine::Vec3{ 0.9f, 0.9f, 1.f });
    ShowAvatarInFrames();
}

// Copies what the preview holds at this moment and does not follow it afterwards, so code that
// changes the preview's avatar has to call this again.
void ChangeProfile::ShowAvatarInFrames() {
    if (!Priview) return;
    // The picture the preview shows: the social one, a pawlet avatar's or a default avatar.
    const engine::Image* shown = Priview->imgAvar.get();
    // The social picture is tested first, then the animated avatar, with the default image as the
    // fallback. An active AnimAvar without an Image of its own also ends at the default image.
    if (Priview->imgAvarFacebook && Priview->imgAvarFacebook->gameObject()->activeSelf()) shown = Priview->imgAvarFacebook.get();
    else if (Priview->AnimAvar && Priview->AnimAvar->activeSelf())
        if (const auto* anim = Priview->AnimAvar->GetComponent<engine::Image>()) shown = anim;
    if (!shown) return;
    for (auto& item : lstCloneFrame) {
        if (!item || !item->imgAvatar) continue;
        item->imgAvatar->SetSprite(shown->sprite());
        if (shown->picture()) item->imgAvatar->SetPicture(shown->picture());
    }
}

void ChangeProfile::ClickbtnAvar() {
    Click();
    for (auto& item : lstCloneFrame) SetActive(item, false);
    for (size_t i = 0; i < lstCloneAvar.size(); ++i) {
        ItemChangeProfile* item = lstCloneAvar[i].get();
        if (!item) continue;
        // Position decides first: the first two avatars and those from the seventh on are shown.
        // The social and pawlet avatars then override this with their own flags. With ids 1 to 8
        // in order, 1, 2, 7 and 8 are always shown, while 3, if it is the social one, and 4 to 6
        // depend on flags.
        bool shown = i < 2 || i >= 6;
        if (item->Type_ == TypeChangeProfile::AvatarFaceBook) shown = DataUtils::GetString("AvarFacebook", "") == "ON";
        else if (item->id >= 4 && item->id <= 6)
            shown = DataUtils::GetString("Avartar_pawlet_" + std::to_string(item->id - 3), "") == "ON";
        item->gameObject()->SetActive(shown);
    }
    if (btnAvatar) btnAvatar->transform()->SetLocalScale(engine::Vec3{ 1.f, 1.f, 1.f });
    if (btnFrame) btnFrame->transform()->SetLocalScale(engine::Vec3{ 0.9f, 0.9f, 1.f });
}

// Avatar and AvatarFaceBook form one group and Frame another. Picking the social avatar clears a
// selected default avatar but leaves the selected frame alone.
void ChangeProfile::StatusChooseAllItem(ItemChangeProfile* chosen) {
    const bool avatarKind = chosen->Type_ != TypeChangeProfile::Frame;
    for (auto& handle : lstItem) {
        ItemChangeProfile* item = handle.get();
        if (!item) continue;
        if (item == chosen) item->isSelect = true;
        else if (item->Type_ == chosen->Type_) item->isSelect = false;
        else if (avatarKind && item->Type_ != TypeChangeProfile::Frame) item->isSelect = false;
        item->UpdateUI();
    }
}

// The avatar does not change with the frame, so unlike the two avatar methods this one needs no
// ShowAvatarInFrames.
void ChangeProfile::ChangeFrameReView(int idFrame) {
    if (Priview) Priview->UpdateFrame(idFrame);
}

void ChangeProfile::ChangeAvarReView(int idAvar) {
    if (Priview) Priview->UpdateAvar(idAvar);
    ShowAvatarInFrames();
}

void ChangeProfile::ChangeAvarFB() {
    if (Priview) Priview->UpdateAvarFacebook();
    ShowAvatarInFrames();
}

void ChangeProfile::LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl) {
    if (!imgAvarFacebook || avatarUrl.empty()) return;
    if (!RemoteImage::IsWebAddress(avatarUrl)) {
        engine::Log::Warning("ChangeProfile: the social picture's address is not a web address; not loaded");
        return;
    }
    // The loader component is reused when the image already has one, so repeated calls do not pile
    // up loaders on the same object.
    RemoteImage* remote = imgAvarFacebook->gameObject()->GetComponent<RemoteImage>();
    if (!remote) remote = imgAvarFacebook->gameObject()->AddComponent<RemoteImage>();
    // The temporary RemoteImage serves only to read the default value of m_MinSize.
    remote->LoadImageFromURL(avatarUrl, RemoteImage{}.m_MinSize);
}

void ChangeProfile::ClickBtnOK() {
    Click();
    const int uid = DataLoginUtils::SyncUserId();
    const bool cached = Cached(uid);
    // A copy, not a reference, because the success callback clears the map.
    const ChangeProfileParam cachedProfile = cached ? GameSetting::DicProfile->at(uid) : ChangeProfileParam{};
    ItemChangeProfile *frame = nullptr, *avatar = nullptr;
    for (auto& handle : lstItem) {
        ItemChangeProfile* item = handle.get();
        if (!item || !item->isSelect) continue;
        if (item->Type_ == TypeChangeProfile::Frame) {
            if (!frame) frame = item;
        } else if (!avatar) {
            avatar = item;
        }
    }
    // The order is the pick, then the cached id, then 1. With frame 2 picked, no avatar picked and
    // a cached avatar 5, the record carries frame 2 and avatar 5.
    const int frameId = frame ? frame->id : cached ? cachedProfile.avatar_frame : 1;
    const int avatarId = avatar ? avatar->id : cached ? cachedProfile.avatar_id : 1;
    // Stays unset in one case only: a social login with no cached profile. The record then carries
    // null for the address, while newProfile holds an empty text.
    std::optional<std::string> address;
    if (DataLoginUtils::SyncLoginType() == 0) {
        address = "";
    } else if (cached) {
        if (avatar && avatar->Type_ == TypeChangeProfile::Avatar) {
            DataUtils::SetString("url_avatar", cachedProfile.avatar_url);
            address = "";
        } else if (avatar) {
            address = DataUtils::GetString("url_avatar", "");
        } else {
            address = cachedProfile.avatar_url;
        }
    }
    std::string name = InputField ? InputField->text() : std::string();
    if (!name.empty() && !IsShowableName(name)) {
        // The server would refuse the whole profile for it.
        engine::Log::Warning("ChangeProfile: the name holds characters a name may not; the default name is sent");
        name.clear();
    }
    // Covers both a name left blank and one cleared just above, so the name sent is
    // DefaultFullName(uid) in either case.
    if (name.empty()) name = DataLoginUtils::DefaultFullName(uid);

    newProfile = ChangeProfileParam{ avatarId, address.value_or(""), name, frameId };
    // The ordered type keeps the members in the order written here; plain nlohmann::json would
    // sort them by key.
    nlohmann::ordered_json record = { { "avatar_id", avatarId },
                                      { "avatar_url", address ? nlohmann::ordered_json(*address) : nlohmann::ordered_json(nullptr) },
                                      { "fullname", name },
                                      { "avatar_frame", frameId } };
    APIChangeProfile request;
    request.AddField("new_profile", record.dump());
    // The profile becomes the player's only once the server has taken it: a refused change leaves
    // the cache, the social store and the name as the server still has them.
    const ChangeProfileParam confirmed = newProfile;
    APIServerManager::SendPostAPI(
        request,
        [confirmed, uid](const APIResultBase& result) {
            if (result.status != "0") {
                engine::Log::Info("ChangeProfile: the server refused the new profile (status " + result.status + ")");
                return;
            }
            if (DataManager* data = DataManager::GetInstance()) data->m_DataSocial().SetavatarId(confirmed.avatar_id);
            // The optional has to hold a map before it is used. It is emptied before the insert
            // because emplace does not replace an existing entry, so the old profile would
            // otherwise stay under the same id.
            if (!GameSetting::DicProfile) GameSetting::DicProfile.emplace();
            GameSetting::DicProfile->clear();
            GameSetting::DicProfile->emplace(uid, confirmed);
            DataLoginUtils::SetSyncFullName(confirmed.fullname);
            Required<SettingsScreen>::Get().ShowAvatar(confirmed.avatar_id);
            Required<SettingsScreen>::Get().ShowName(confirmed.fullname);
            // Every other place that shows the player (the team's member list) takes it from here.
            EventManager::RaiseOnUserChangeProfileEvent();
        },
        [](long, const std::string&) { engine::Log::Info("ChangeProfile: the new profile did not reach the server"); });
    // Must be set before Hide, which reads it to decide whether to bring the settings back.
    isReshowSetting = true;
    Hide();
}

// Also runs for the close button, which does not set isReshowSetting itself. After OK the avatar
// drawn here comes from the cache and may still be the previous one; the success callback draws
// the new one once the server accepts it.
void ChangeProfile::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (isReshowSetting) {
        Required<SettingsScreen>::Get().ReloadAvatarOnOpen();
        if (UIController* ui = UIController::Instance()) ui->InitSetting();
        const int uid = DataLoginUtils::SyncUserId();
        if (Cached(uid))
            Required<SettingsScreen>::Get().ShowAvatar(GameSetting::DicProfile->at(uid).avatar_id);
    }
    PopupBase::Hide();
}
