/*
 * Runs the missions popup of the open decoration room and the mission cards listed in it. Awake
 * binds the scene objects, loads the mission rows, joins them with the saved progress and builds
 * up to three cards for the current phase. A card's do-it button checks the card balance, flies a
 * card onto the mission, slides it out and opens the option picker, after which the ClickbtnDoit
 * event hides the popup. Big-mission and ad rewards are paid first and noted in lists, which
 * routines hand to the reward box once it exists. FlyingCard is shared by popup and cards and
 * blocks another do-it or a claim during a flight.
 */
#include "upgrades/MissionController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemInfo.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "map/PichZoom.h"
#include "map/TopBarMap.h"
#include "data/ads/MaxController.h"
#include "upgrades/DecorateController.h"
#include "events/ReviewRewardMSB.h"
#include "upgrades/SelectOptionController.h"
#include "upgrades/itemDecorate.h"

REGISTER_COMPONENT(MissionController);
REGISTER_COMPONENT(itemmission);

namespace DD = DecorateDocuments;

namespace {

// An empty handle is passed over, so callers need not test the object first.
void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

// Gives 0 when there is no DecorateController; Start takes 0 as no open room and closes the popup.
int OpenSet() {
    DecorateController* scene = DecorateController::Instance();
    return scene ? scene->IDDecorate : 0;
}

DataManager* Data() { return DataManager::GetInstance(); }

// The task texts of the missions, item N at N - 1.
constexpr const char* MissionSet1Terms[] = {"Decorate/MissionContent1", "Decorate/MissionContent2", "Decorate/MissionContent3",
                                            "Decorate/MissionContent4", "Decorate/MissionContent5", "Decorate/MissionContent6",
                                            "Decorate/MissionContent7", "Decorate/MissionContent8"};
constexpr const char* MissionSet2Terms[] = {"Decorate2/1", "Decorate2/2", "Decorate2/3", "Decorate2/4", "Decorate2/5", "Decorate2/6"};

// An id beyond the listed terms still gets a key of the same pattern: id 9 of set 1 gives
// Decorate/MissionContent9 and id 7 of set 2 gives Decorate2/7. Any set other than 2 uses the
// first list.
std::string MissionTerm(int set, int id) {
    const auto pick = [id](const auto& terms) -> std::string {
        if (id >= 1 && static_cast<size_t>(id) <= std::size(terms)) return terms[id - 1];
        return {};
    };
    std::string term = set == 2 ? pick(MissionSet2Terms) : pick(MissionSet1Terms);
    if (term.empty()) term = set == 2 ? "Decorate2/" + std::to_string(id) : "Decorate/MissionContent" + std::to_string(id);
    return term;
}

// The cast cuts the fraction off instead of rounding, so 2 of 3 shows 66%. A share above 1 is not
// capped: 5 of 4 shows 125%.
std::string Percent(float share) { return std::to_string(static_cast<int>(share * 100.f)) + "%"; }

// Grants one part of a big-mission reward; false for a kind that is neither granted nor listed.
bool GrantPart(int type, int amount) {
    DataManager* data = Data();
    switch (type) {
        case 0: GameConstan::AddInfinityHeart(amount); return true;
        // These kinds lie one above their BOOST_TYPE value, so kind 3 becomes 2; kind 26 has an
        // enum value of its own. Kind 2 has no case and ends in the default.
        case 1: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 26: {
            // False tells ClaimMSB that nothing was paid, so the part is left out of the reward
            // box.
            if (!data) return false;
            const BOOST_TYPE boost = type == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(type - 1);
            data->m_DataCurrency().AddBooster(boost, amount, "GIF_BOX_DECORATE", "Earned", nullptr, true,
                                              CURRENCY_CHANGE_TYPE::EARNED);
            return true;
        }
        case 14:
            GameConstan::AddCoin("GIF BOX DECORATE", TYPE_ECONOMY::EARN, "Reward_missionBig", amount, false, true,
                                 GameSetting::IDWorldMap);
            return true;
        case 15: GameConstan::AddGem("Mission Controller", TYPE_ECONOMY::EARN, "Reward_missionBig", amount, false); return true;
        case 17:
            if (!data) return false;
            data->m_DataCurrency().SetTotalCard(data->m_DataCurrency().TotalCard() + amount);
            return true;
        case 28: case 29: case 30: case 31: case 32:
            if (!data) return false;
            data->m_DataCurrency().AddBoostInfi(static_cast<REWARD_TYPE>(type), amount, "GIF_BOX_DECORATE", "Earned");
            return true;
        default: return false;
    }
}

// Names the same kinds as the switch in GrantPart and has to change with it: the preview filters
// by this list and the claim by that switch, so a kind in only one of them would be shown but not
// paid, or paid but never previewed.
bool Listed(int type) { return type == 0 || (type >= 1 && type <= 11 && type != 2) || type == 26 || type == 14 ||
                               type == 15 || type == 17 || (type >= 28 && type <= 32); }

}  // namespace

// An existing box instance counts as open; the ad and gift buttons ignore taps while there is one.
bool MissionController::RewardBoxOpen() { return BoxReward2020::Instance() != nullptr; }

void MissionController::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    Viewport = engine::Handle<engine::GameObject>(RequireChild("Main/Viewport"));
    cardTemplate = engine::Handle<engine::GameObject>(RequireChild("Main/CardTemplate"));
    flyingCard = engine::Handle<engine::GameObject>(RequireChild("Main/FlyingCard"));
    itemWatchAds = engine::Handle<engine::GameObject>(RequireChild("Main/Viewport/WatchAds"));
    btnWatchAds = engine::Handle<engine::GameObject>(RequireChild("Main/Viewport/WatchAds/BtnWatch"));
    imgWatchAds = engine::Handle<engine::Image>(Require<engine::Image>("Main/Viewport/WatchAds/BtnWatch"));
    txtRestaurantCompleted = engine::Handle<engine::GameObject>(RequireChild("Main/Completed"));
    btnRewardMSB = engine::Handle<engine::GameObject>(RequireChild("Main/MSB/BtnGift"));
    imgLight = engine::Handle<engine::GameObject>(RequireChild("Main/MSB/BtnGift/Light"));
    txtProcessMSB = engine::Handle<engine::Text>(Require<engine::Text>("Main/MSB/Percent"));
    imgBarMSB = engine::Handle<engine::Image>(Require<engine::Image>("Main/MSB/Bar/Fill"));
    btnToDo = engine::Handle<engine::GameObject>(RequireChild("Main/Tabs/BtnToDo"));
    btnInbox = engine::Handle<engine::GameObject>(RequireChild("Main/Tabs/BtnInbox"));
    btnContact = engine::Handle<engine::GameObject>(RequireChild("Main/Viewport/Contact/BtnContact"));
    btnUpdateVersion = engine::Handle<engine::GameObject>(RequireChild("Main/Viewport/Update/BtnUpdate"));
    txtUpdateVersion = engine::Handle<engine::Text>(Require<engine::Text>("Main/Viewport/Update/TxtUpdate"));
    // The inbox entries are optional. Without the list the vector stays empty, and SetTab has
    // nothing to switch and no entry 0 to move.
    if (gameObject()->HasList("lstBtnTabInbox")) lstBtnTabInbox = gameObject()->List("lstBtnTabInbox");
    auto* close = Require<engine::Button>("Main/BtnClose");
    auto* gift = Require<engine::Button>("Main/MSB/BtnGift");
    auto* watch = Require<engine::Button>("Main/Viewport/WatchAds/BtnWatch");
    // Leaves before the raw button pointers are used below if a required child or component was
    // not found.
    if (bindingFailed()) return;
    // The listeners capture a handle and test it, so a tap that arrives after the popup is gone
    // does nothing.
    engine::Handle<MissionController> self(this);
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    gift->onClick.AddListener([self] {
        if (self) self->ClaimMSB();
    });
    watch->onClick.AddListener([self] {
        if (self) self->ClickBtnWatch();
    });
    // These four were bound as plain objects, so one that carries no Button is passed over instead
    // of failing the whole popup.
    const std::pair<engine::GameObject*, void (MissionController::*)()> wired[] = {
        {btnToDo.get(), &MissionController::ClickToDo},
        {btnInbox.get(), &MissionController::ClickInbox},
        {btnContact.get(), &MissionController::clickBtnContact},
        {btnUpdateVersion.get(), &MissionController::OpenStorePage}};
    for (auto [go, action] : wired)
        if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    GameSetting::setAlphaBlack(imgBlack.get(), 0.75f);
    EventDispatcher::Instance().AddListener<EventName::ClickbtnDoit>(EVENT_HANDLER(EventHide));
    SetShown(cardTemplate, false);
    SetShown(flyingCard, false);
    SetShown(itemWatchAds, false);
    // The order counts: CheckProgress picks its cards from the Missions filled here, and SetTab
    // then works on the cards and the showItemAds flag that CheckProgress leaves behind.
    ParseJsonToObjectMissions();
    CheckProgress();
    SetTab(0);
    SetActivebtnUpdate();
}

// The missions are those of the open room's set: opened with no room open there is nothing to list,
// and an empty panel would read as a fault.
void MissionController::Start() {
    if (bindingFailed() || OpenSet() != 0) return;
    engine::Log::Info("Decoration: the missions popup opened with no decoration room open; it closes");
    // The base method is called directly because this class's own Hide would also play the close
    // sound.
    PopupBase::Hide();
}

bool MissionController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"lstSpritab"}, error) || !engine::ReadProp(props, "lstSpritab", lstSpritab, error)) return false;
    // SetTab reads entries 0 and 1, so a list must have exactly two names. An empty one is
    // accepted and leaves the tab buttons' pictures untouched.
    if (!lstSpritab.empty() && lstSpritab.size() != 2) {
        error = "lstSpritab names the open tab's picture and the closed one's";
        return false;
    }
    return true;
}

// ---- tabs, feedback and update

void MissionController::SetTab(int index) {
    _tabIndex = index;
    // The arguments are indices into lstSpritab, the open picture being 0 and the closed one 1:
    // (0, 1) opens the to-do button and (1, 0) the inbox button.
    auto tabPictures = [this](int toDo, int inbox) {
        if (lstSpritab.size() != 2) return;
        if (auto* image = btnToDo ? btnToDo->GetComponent<engine::Image>() : nullptr) image->SetSprite(lstSpritab[static_cast<size_t>(toDo)]);
        if (auto* image = btnInbox ? btnInbox->GetComponent<engine::Image>() : nullptr) image->SetSprite(lstSpritab[static_cast<size_t>(inbox)]);
    };
    auto entries = [this](bool on) {
        for (auto& entry : lstBtnTabInbox) SetShown(entry, on);
    };
    auto cards = [this](bool on) {
        for (auto& card : lstItemmissionClone)
            if (card) card->gameObject()->SetActive(on);
    };
    if (index == 0) {
        SetSpacing();
        tabPictures(0, 1);
        cards(true);
        entries(false);
        // The inbox tab hides this text, so coming back has to decide on it again. That is needed
        // only for an empty list, since a list with cards belongs to a set with something left to
        // build.
        if (lstItemmissionClone.empty()) SetShown(txtRestaurantCompleted, EveryMissionBuilt());
        // The first inbox entry also appears on the to-do tab while the ad mission is on offer. It
        // has to be shown after entries(false), which has just hidden it with the others.
        if (showItemAds && !lstBtnTabInbox.empty() && lstBtnTabInbox[0]) {
            lstBtnTabInbox[0]->transform()->SetAsLastSibling();
            lstBtnTabInbox[0]->SetActive(true);
        }
    } else if (index == 1) {
        SetShown(txtRestaurantCompleted, false);
        SetSpacing();
        tabPictures(1, 0);
        UpdateUIbtn();
        cards(false);
        // The ad entry leads the inbox, whereas InitnextItemMission keeps it below the mission
        // cards.
        if (engine::GameObject* ads = itemWatchAds.get()) ads->transform()->SetAsFirstSibling();
        entries(true);
    } else {
        entries(false);
    }
}

void MissionController::ClickToDo() {
    Click();
    SetTab(0);
}

void MissionController::ClickInbox() {
    Click();
    SetTab(1);
}

std::string MissionController::FeedbackBody() {
    // The blank lines leave the player room to write above the account, level and device details.
    std::string body = " \n \n \n \n \n \n \n \n \n \n";
    body += "Please tell us what we can improve in the game\n" + std::string(81, '-') +
            "\nPlease keep this user information: \n[UserID:]";
    body += std::to_string(DataLoginUtils::SyncUserId()) + " -- " + DataLoginUtils::SyncUserName() + " -- " +
            DataLoginUtils::SyncFullName();
    DataManager* data = Data();
    body += "\n[User:]" + (data ? data->m_DataCurrency().TypeUser() : std::string());
    // A Num_Levels below 1 counts as not set, and the level is then read for the current world.
    const int level = GameSetting::Num_Levels >= 1 ? GameSetting::Num_Levels : GameData::OnGetLevel(GameSetting::IDWorldMap);
    body += "\n[Current Level:]" + std::to_string(level);
    body += "\n[Current World:]" + std::to_string(GameSetting::IDWorldMap);
    body += "\n[Version:]" + engine::Application::version();
    body += "\n[Build code:]10101\n[Platform:]Android Version " + engine::SystemInfo::operatingSystem();
    body += "\n[DeviceID:] " + engine::SystemInfo::deviceUniqueIdentifier();
    body += "\n" + std::string(82, '-') + "\n\n\n\n\n";
    return body;
}

namespace {
// Form encoding of a query value, with spaces as %20 so every mail program reads them.
std::string QueryValue(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a letter outside ASCII becomes one escape per UTF-8 byte: é turns into
    // %C3%A9, and a line break into %0A. The variable is unsigned because isalnum does not accept
    // negative values and because c >> 4 must stay between 0 and 15 as an index into Hex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') out += static_cast<char>(c);
        else if (c == ' ') out += "%20";
        else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}
}  // namespace

void MissionController::clickBtnContact() {
    Click();
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        return;
    }
    engine::UrlOpener::OpenURL("mailto:" + GameConstan::MailSupport() + "?subject=" + QueryValue("Grillmoor_Feedback.") +
                               "&body=" + QueryValue(FeedbackBody()));
}

void MissionController::SetActivebtnUpdate() {
    // One comparison decides both the text and the button, so the two cannot disagree.
    const bool newer = GameConstan::compareString(engine::Application::version(), GameSetting::strVersion);
    if (engine::Text* label = txtUpdateVersion.get())
        label->SetText(engine::Localization::GetTranslation(newer ? "Decorate/update_version" : "Decorate/MissionPage12"));
    SetShown(btnUpdateVersion, newer);
}

void MissionController::OpenStorePage() {
    Click();
    engine::UrlOpener::OpenURL(GameConstan::URL_UPDATE);
}

void MissionController::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    if (engine::Transform* main = transform()->Find("Main")) GameSetting::CheckScene(main->gameObject(), imgBlack.get());
    // Refreshed at each enabling, so the bar takes up progress made while the popup was off.
    UpdateUIMSB();
}

void MissionController::OnDestroy() {
    SceneSingleton::OnDestroy();
    EventDispatcher::Instance().RemoveListener<EventName::ClickbtnDoit>(EVENT_HANDLER(EventHide));
    // The bar's tween lasts half a second but the light's can run for an hour, so both are ended
    // with the popup.
    tweenBar.Kill();
    rotionlight.Kill();
}

void MissionController::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}

// A do-it leaves for the option popup: an open reward preview goes with the list, silently.
void MissionController::EventHide() {
    if (ReviewRewardMSB* preview = ReviewRewardMSB::Instance()) {
        preview->ClearClone();
        preview->PopupBase::Hide();
    }
    PopupBase::Hide();
}

// ---- missions and progress

void MissionController::ParseJsonToObjectMissions() {
    const int set = OpenSet();
    const DD::SetKeys* keys = DD::KeysOf(set);
    if (!keys) return;
    // The parsed rows are kept in GameSetting, one table per set, and the file is read only while
    // that table is empty, so a reopened popup reuses them. A file that does not parse leaves the
    // table empty and is tried again at the next opening.
    auto& table = set == 2 ? GameSetting::MissionDecorate2Data : GameSetting::MissionDecorateData;
    if (!table) table.emplace();
    if (table->empty())
        if (auto rows = DD::ParseMissions(ConnectDB::LoadFileJson(keys->missionTable), keys->missionTable))
            table = std::move(*rows);
    Missions.clear();
    // Rows are taken by number from 1 and the copy stops at the first gap. A table with keys 1, 2
    // and 4 has size 3, so the loop looks for 3, logs it and keeps only missions 1 and 2.
    for (int n = 1; n <= static_cast<int>(table->size()); ++n) {
        auto it = table->find(n);
        if (it == table->end()) {
            engine::Log::Error("Decoration: mission table " + std::string(keys->missionTable) + " has no mission " +
                               std::to_string(n));
            break;
        }
        Missions.push_back(it->second);
    }
}

void MissionController::CheckProgress() {
    const DD::SetKeys* keys = DD::KeysOf(OpenSet());
    DataManager* data = Data();
    if (!keys || !data) return;
    std::string text = data->m_DataDecorate().GetString(keys->mission, "");
    // An empty save falls back on the set's default progress file. If the text does not parse,
    // processMissions stays as it was and no cards are built.
    if (text.empty()) text = ConnectDB::LoadFileJson(keys->defaultMission);
    auto list = DD::ParseProcess(text, keys->mission);
    if (!list) return;
    processMissions = std::move(*list);
    CaculatorMission();
}

int MissionController::DailyAdsLimit() const {
    // A missing table or a missing row 13 gives a limit of 0. Every test for views below the limit
    // then fails, so no ad is offered or started.
    const auto& ads = ConnectDB::_tableFreeBoostAds;
    if (!ads) return 0;
    auto it = ads->find(13);
    return it == ads->end() ? 0 : it->second.Quantity;
}

// Only a set whose missions were read and are all built is complete: with no set open there is
// nothing to say.
bool MissionController::EveryMissionBuilt() {
    // The empty test is needed because all_of is true for an empty list, which would announce a
    // finished set when nothing was read.
    return !processMissions.empty() &&
           std::all_of(processMissions.begin(), processMissions.end(), [](const ProcessMission& p) { return p.Builted; });
}

void MissionController::CaculatorMission() {
    // The first unbuilt record sets the current phase, so the order of the saved list decides
    // which phase is shown.
    const auto unbuilt = std::find_if(processMissions.begin(), processMissions.end(),
                                      [](const ProcessMission& p) { return !p.Builted; });
    if (unbuilt == processMissions.end()) {
        SetShown(txtRestaurantCompleted, EveryMissionBuilt());
        return;
    }
    const int phase = unbuilt->Phase;
    SetShown(txtRestaurantCompleted, false);
    allMissionComplete.clear();
    std::vector<int> built;
    for (const ProcessMission& p : processMissions)
        if (p.Builted) {
            allMissionComplete.push_back(p);
            built.push_back(p.ID);
        }
    allMissionCurrentPhase.clear();
    MissionCurrentPhaseNotComplate.clear();
    // A row of the phase is still open when no built record carries its id: with rows 4, 5 and 6
    // in the phase and 4 built, 5 and 6 remain.
    for (const MisionData& row : Missions) {
        if (row.Phase != phase) continue;
        allMissionCurrentPhase.push_back(row);
        if (std::find(built.begin(), built.end(), row.ID) == built.end()) MissionCurrentPhaseNotComplate.push_back(row);
    }
    // The limit counts the cards already in the list, so five open missions give three cards, in
    // the order of the table.
    for (const MisionData& row : MissionCurrentPhaseNotComplate)
        if (lstItemmissionClone.size() < 3) InitnextItemMission(row);
    DataManager* data = Data();
    const int watched = data ? data->m_DataDecorate().NumAdsDecoMissionWatched() : 0;
    // The ad mission is offered only when the phase has a single mission left and the views are
    // below the limit: with a limit of 3, two views pass and three do not.
    if (MissionCurrentPhaseNotComplate.size() == 1 && watched < DailyAdsLimit()) {
        if (engine::GameObject* ads = itemWatchAds.get()) {
            ads->transform()->SetAsLastSibling();
            ads->SetActive(true);
        }
        showItemAds = true;
        UpdateUIbtn();
    }
}

// The cards carry no empty border, so one spacing suits any number of them.
void MissionController::SetSpacing() {
    if (engine::GameObject* view = Viewport.get())
        if (auto* layout = view->GetComponent<engine::VerticalLayoutGroup>())
            layout->SetSpacing(CardSpacing);
}

void MissionController::InitnextItemMission(const MisionData& row) {
    engine::GameObject* source = cardTemplate.get();
    engine::GameObject* view = Viewport.get();
    if (!source || !view) return;
    engine::GameObject* copy = engine::Instantiate(source, view->transform());
    copy->SetName("Mission" + std::to_string(row.ID));
    if (DecorateController* scene = DecorateController::Instance()) {
        // Mission N belongs to lstClone[N - 1], so mission 3 switches on entry 2. An id of 0 would
        // wrap to a huge index here, which the tests on the next line keep out.
        const size_t at = static_cast<size_t>(row.ID - 1);
        if (row.ID >= 1 && at < scene->lstClone.size())
            if (itemDecorate* item = scene->lstClone[at].get()) {
                item->gameObject()->SetActive(true);
                item->LoadSpriteAtlas(false);
            }
    }
    // The template is hidden, so its copy is switched on before Fill, which writes through the
    // handles that the card's Awake binds.
    copy->SetActive(true);
    itemmission* card = copy->GetComponent<itemmission>();
    if (!card) return;
    card->Fill(row, OpenSet());
    lstItemmissionClone.emplace_back(card);
    // The new card was added at the end of the list, so the ad entry has to move behind it again.
    if (engine::GameObject* ads = itemWatchAds.get()) ads->transform()->SetAsLastSibling();
    SetSpacing();
}

// ---- ad mission

void MissionController::UpdateUIbtn() {
    DataManager* data = Data();
    const int watched = data ? data->m_DataDecorate().NumAdsDecoMissionWatched() : 0;
    const bool left = watched < DailyAdsLimit();
    if (engine::Image* image = imgWatchAds.get()) image->SetSprite(left ? "Decorate/btn_ads" : "Decorate/btn_ads_used");
    // The flag is only lowered here. Raising it is left to CaculatorMission, because it also
    // depends on how many missions remain.
    if (!left) showItemAds = false;
}

void MissionController::ClickBtnWatch() {
    if (RewardBoxOpen()) return;
    Click();
    DataManager* data = Data();
    // UpdateUIbtn changes only the picture of a used-up button, so a tap on it still arrives here
    // and the limit has to be tested again.
    if (data && data->m_DataDecorate().NumAdsDecoMissionWatched() < DailyAdsLimit()) WatchAds();
}

void MissionController::WatchAds() {
    Click();
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        return;
    }
    engine::Handle<MissionController> self(this);
    MaxController::Instance()->ShowRewardedVideo(
        [self](bool rewarded) {
            // The video may outlast the popup, so the handle is tested before the routine starts.
            // A video that ends without a reward changes nothing.
            if (rewarded && self) self->StartRoutine(self->RewardAtEndOfFrame());
        },
        "Decorate_Mission", "AdsMission");
}

// The advertisement reports from inside its own frame; the reward and its box come after it.
engine::Routine MissionController::RewardAtEndOfFrame() {
    co_await engine::EndOfFrame();
    RewardAds();
}

void MissionController::RewardAds() {
    DataManager* data = Data();
    if (!data) return;
    DataDecorateSync& store = data->m_DataDecorate();
    // The view is counted before anything is drawn, so it is used up even when the table below
    // turns out to have no row.
    store.SetNumAdsDecoMissionWatched(store.NumAdsDecoMissionWatched() + 1);
    GameSetting::AddScoreDailyTask(9, 1);
    GameSetting::AddScoreDailyTask(10, 1);
    UpdateUIbtn();
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    UIController* ui = UIController::Instance();
    if (ui) ui->InitMiniTopbar(true, true, false, true);
    const auto& rows = GameSetting::_AdsDecoMission;
    if (!rows || rows->empty()) {
        engine::Log::Error("Decoration: the table AdsDecoMission has no row; the ad mission grants nothing");
        return;
    }
    const AdsDecoMission& row = rows->front();
    const std::pair<int, int> parts[] = {{row.Type1, row.NumType1}, {row.Type2, row.NumType2}, {row.Type3, row.NumType3}};
    // The upper bound is taken as exclusive: the draw has to give 0, 1 or 2 to stay within the
    // three parts.
    const auto& drawn = parts[engine::Random::Range(0, 3)];
    GameSetting::AddReward(drawn.first, drawn.second, "Reward_Ads_Decomission");
    // The reward has been handed to AddReward by now; this list only tells the box what to show,
    // and FillAdsBox empties it.
    RewardsAds.push_back(drawn);
    if (ui) ui->InitBoxReward();
    StartRoutine(FillAdsBox());
}

// ---- big missions

void MissionController::UpdateUIMSB() {
    DecorateController* scene = DecorateController::Instance();
    const auto& table = GameSetting::_MissionBigData;
    // The first big mission not yet rewarded becomes the current one. The value stays -1 when
    // there is no scene or all of them are claimed.
    indexCurrentMSB = -1;
    if (scene)
        for (size_t i = 0; i < scene->lstProcessMSB.size(); ++i)
            if (!scene->lstProcessMSB[i].Rewarded) {
                indexCurrentMSB = static_cast<int>(i);
                break;
            }
    engine::Text* label = txtProcessMSB.get();
    engine::Image* bar = imgBarMSB.get();
    // The position in lstProcessMSB is also the key into the table. A default iterator fills in
    // when there is no lookup, and it must not be compared with end(), so the next condition has
    // to test the index and the table before the row.
    auto row = table && indexCurrentMSB >= 0 ? table->find(indexCurrentMSB) : decltype(table->end()){};
    // A CountNeed of 0 or less also ends here, which keeps the divisions below away from zero. The
    // popup then shows a full bar and no gift button.
    if (indexCurrentMSB < 0 || !table || row == table->end() || row->second.CountNeed <= 0) {
        SetShown(btnRewardMSB, false);
        if (label) {
            engine::Vec3 at = label->transform()->localPosition();
            label->transform()->SetLocalPosition({30.f, at.y, 0.f});
            label->SetText("100%");
        }
        if (bar) bar->SetFillAmount(1.f);
        return;
    }
    const int P = scene->lstProcessMSB[indexCurrentMSB].process;
    const int C = row->second.CountNeed;
    if (!UserinteractMission.empty()) {
        strUserInteract.clear();
        // Each name is followed by a space, so "a" and "b" give "a b ", and the result is compared
        // with strUserBuild as a whole. With no new names the earlier string stays.
        for (const std::string& name : UserinteractMission) strUserInteract += name + " ";
        UserinteractMission.clear();
    }
    const size_t next = static_cast<size_t>(indexCurrentMSB) + 1;
    // When the two strings match and the next big mission is still at 0, the bar starts one step
    // back so the latest gain is seen filling: 3 of 4 runs from 50% to 75%. Otherwise it starts
    // and ends at 75%. The last big mission has no next one and never steps back.
    const bool grew = next < scene->lstProcessMSB.size() && strUserInteract == strUserBuild &&
                      scene->lstProcessMSB[next].process == 0;
    const float start = static_cast<float>(grew ? P - 1 : P) / C;
    const float end = static_cast<float>(P) / C;
    if (label) label->SetText(Percent(start));
    if (bar) bar->SetFillAmount(start);
    // An earlier tween is ended first, since two at once would both write the fill.
    tweenBar.Kill();
    engine::Handle<engine::Image> fill(bar);
    engine::Handle<MissionController> self(this);
    tweenBar = engine::Tweens::To([start] { return start; },
                                  [fill](float v) {
                                      if (fill) fill->SetFillAmount(v);
                                  },
                                  end, 0.5f, gameObject())
                   .SetEase(engine::Ease::Linear)
                   .SetUpdate(true)
                   .OnComplete([self, end, reached = P >= C] {
                       // The label keeps the starting value until the bar arrives. The light's old
                       // turn is ended before it is decided whether a new one starts, so refreshes
                       // do not stack turns.
                       MissionController* popup = self.get();
                       if (!popup) return;
                       if (engine::Text* text = popup->txtProcessMSB.get()) text->SetText(Percent(end));
                       SetShown(popup->imgLight, reached);
                       popup->rotionlight.Kill();
                       if (!reached) return;
                       // One turn takes 18 seconds, so 200 loops last 3600 seconds, an hour.
                       if (engine::GameObject* light = popup->imgLight.get())
                           popup->rotionlight = engine::Tweens::LocalRotate(light->transform(), {0, 0, -360.f}, 18.f,
                                                                            engine::RotateMode::FastBeyond360)
                                                    .SetEase(engine::Ease::Linear)
                                                    .SetLoops(200);
                   });
}

// One button does two jobs: it pays a finished big mission that is not yet rewarded, and otherwise
// opens a preview of the rewards.
void MissionController::ClaimMSB() {
    if (RewardBoxOpen() || isClick || FlyingCard) return;
    // Set against a second tap during the claim. Every way out below has to clear it, or the gift
    // button stays dead.
    isClick = true;
    Click();
    DecorateController* scene = DecorateController::Instance();
    const auto& table = GameSetting::_MissionBigData;
    auto row = table && indexCurrentMSB >= 0 ? table->find(indexCurrentMSB) : decltype(table->end()){};
    if (!scene || !table || row == table->end() || indexCurrentMSB >= static_cast<int>(scene->lstProcessMSB.size())) {
        isClick = false;
        return;
    }
    ProcessMissionBig& record = scene->lstProcessMSB[indexCurrentMSB];
    const MissionBigData& big = row->second;
    const std::pair<int, int> parts[] = {
        {big.TypeReward1, big.NumberReward1}, {big.TypeReward2, big.NumberReward2}, {big.TypeReward3, big.NumberReward3}};
    UIController* ui = UIController::Instance();
    if (!record.Rewarded && record.process >= big.CountNeed) {
        EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
        if (ui) ui->InitMiniTopbar(true, true, true, true);
        // Only parts that were really paid go on to the box, so an empty or unknown kind is not
        // shown there.
        for (const auto& part : parts)
            if (GrantPart(part.first, part.second)) Rewards.push_back(part);
        // Marked as soon as the parts are paid, because indexCurrentMSB still points at this entry
        // until the next UpdateUIMSB. A further tap then takes the preview path instead of paying
        // again.
        record.Rewarded = true;
        scene->ParseOBjectProcessMSBToJson(scene->lstProcessMSB);
        if (ui) ui->InitBoxReward();
        isClick = false;
        UserClaimMSB = {"ClaimMSB"};
        StartRoutine(FillBox());
        return;
    }
    // Nothing is paid on this path; the parts are only noted for the preview, which is placed 3
    // units above the gift button.
    for (const auto& part : parts)
        if (Listed(part.first)) ReviewReward.push_back(part);
    if (ui) {
        engine::Vec3 at = btnRewardMSB ? btnRewardMSB->transform()->position() : engine::Vec3{};
        ui->InitReviewReward({at.x, at.y + 3.f, at.z});
    }
    StartRoutine(FillPreview());
    isClick = false;
}

std::vector<std::pair<REWARD_TYPE, int>> MissionController::AsRewards(const std::vector<std::pair<int, int>>& parts) {
    std::vector<std::pair<REWARD_TYPE, int>> out;
    out.reserve(parts.size());
    // The kind numbers are cast as they stand; the shift by one in GrantPart applies to
    // BOOST_TYPE, not to REWARD_TYPE.
    for (const auto& [type, amount] : parts) out.emplace_back(static_cast<REWARD_TYPE>(type), amount);
    return out;
}

engine::Routine MissionController::FillBox() {
    // The box is handed the parts already granted; the popup closes once the box holds them.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    BoxReward2020::AddItems(AsRewards(Rewards));
    // Emptied once handed over, or the next claim would show these parts again.
    Rewards.clear();
    Hide();
}

engine::Routine MissionController::FillAdsBox() {
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    // Ad rewards have a list of their own, so they do not mix with a big mission's. Unlike
    // FillBox, this routine leaves the popup open.
    BoxReward2020::AddItems(AsRewards(RewardsAds));
    RewardsAds.clear();
}

engine::Routine MissionController::FillPreview() {
    // The wait ensures there is an instance before the loop below uses it without a test.
    co_await engine::WaitUntil([] { return ReviewRewardMSB::Instance() != nullptr; });
    for (const auto& [type, amount] : ReviewReward) ReviewRewardMSB::Instance()->CreateOneItem(static_cast<REWARD_TYPE>(type), amount);
    ReviewReward.clear();
}

// ---- mission card

void itemmission::Awake() {
    txtHeader = engine::Handle<engine::Text>(Require<engine::Text>("Header"));
    txtNumberCard = engine::Handle<engine::Text>(Require<engine::Text>("Number"));
    imgIcon = engine::Handle<engine::Image>(Require<engine::Image>("IconSlot/Icon"));
    imgCard = engine::Handle<engine::GameObject>(RequireChild("Card"));
    btnDoit = engine::Handle<engine::GameObject>(RequireChild("BtnDoit"));
    auto* doit = Require<engine::Button>("BtnDoit");
    if (bindingFailed()) return;
    engine::Handle<itemmission> self(this);
    doit->onClick.AddListener([self] {
        if (self) self->ClickDoit();
    });
}

void itemmission::Fill(const MisionData& row, int set) {
    ID = row.ID;
    bundlepack = row.Bundle;
    card = row.Card;
    if (engine::Text* number = txtNumberCard.get()) number->SetText(std::to_string(row.Card));
    if (engine::Text* header = txtHeader.get()) header->SetText(engine::Localization::GetTranslation(MissionTerm(set, ID)));
    const auto& atlases = set == 2 ? GameSetting::lstSpriteAtlasDecorateBundle2 : GameSetting::lstSpriteAtlasDecorateBundle1;
    // For mission 5, set 1 takes picture 5_Decorate_2_avar from atlas 5_Avatar, and set 2 takes
    // 5_Decorate_D2_2_avar from 5_Avatar_D2.
    const std::string atlas = std::to_string(ID) + (set == 2 ? "_Avatar_D2" : "_Avatar");
    if (set == 2) engine::Log::Info("Decoration: mission card " + std::to_string(ID) + " takes atlas " + atlas);
    // The number and the text are already set, so a card whose atlas is not loaded stays usable
    // and merely keeps the template's icon.
    if (!atlases || !atlases->count(atlas)) return;
    SpriteAtlas = atlases->at(atlas);
    nameIcon = std::to_string(ID) + (set == 2 ? "_Decorate_D2_2_avar" : "_Decorate_2_avar");
    if (engine::Image* icon = imgIcon.get()) {
        icon->SetSprite(SpriteAtlas, nameIcon);
        icon->SetNativeSize();
        // Centred in its slot on the card's left, clear of the task text.
        icon->transform()->SetLocalPosition({0, 0, 0});
        icon->transform()->SetLocalScale({0.6f, 0.6f, 1.f});
    }
}

void itemmission::ClickDoit() {
    DataManager* data = DataManager::GetInstance();
    const int cards = data ? data->m_DataCurrency().TotalCard() : 0;
    MissionController* popup = MissionController::Instance();
    // One flight at a time: the flag is raised below and lowered again in OpenPicker.
    if (popup && popup->FlyingCard) return;
    Click();
    // Holding exactly the cost is enough. With fewer cards the popup for more tickets opens and
    // the mission list closes.
    if (cards < card) {
        if (UIController* ui = UIController::Instance()) ui->InitMoreTicket();
        if (popup) popup->Hide();
        return;
    }
    if (popup) popup->FlyingCard = true;
    // The bar is given the balance left after the cost, so 5 cards held and a cost of 2 show 3.
    // The stored total is not written in this step.
    if (TopBarMap* bar = TopBarMap::Instance())
        bar->SetCurrentCoinGemBoost(GameConstan::GetCoin(true, GameSetting::IDWorldMap), GameConstan::GetGem(), GameConstan::GetHeart(), cards - card);
    Fly();
}

// The card flies from the top bar's card icon onto the mission, which then slides away.
void itemmission::Fly() {
    MissionController* popup = MissionController::Instance();
    engine::GameObject* source = popup ? popup->flyingCard.get() : nullptr;
    engine::GameObject* target = imgCard.get();
    // With nothing to fly, the picker opens at once. It must still be reached, because OpenPicker
    // lowers the FlyingCard flag that ClickDoit raised, and a flag left up would block later
    // do-its and claims.
    if (!source || !target) {
        OpenPicker();
        return;
    }
    engine::GameObject* copy = engine::Instantiate(source, popup->transform());
    TopBarMap* bar = TopBarMap::Instance();
    if (bar && bar->imgCard) copy->transform()->SetPosition(bar->imgCard->transform()->position());
    copy->SetActive(true);
    engine::Handle<engine::GameObject> flying(copy);
    engine::Handle<itemmission> self(this);
    // Scaling, turning and jumping each last one second and so end together. Only the end of the
    // jump removes the copy and starts the slide.
    engine::Tweens::Scale(copy->transform(), {0.5f, 0.5f, 1.f}, 1.f);
    engine::Tweens::Rotate(copy->transform(), {0, 0, -360.f}, 1.f, engine::RotateMode::FastBeyond360);
    engine::Tweens::Jump(copy->transform(), target->transform()->position(), 80.f, 1, 1.f).OnComplete([flying, self] {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCollectKey();
        if (flying) engine::Destroy(flying.get());
        if (self) self->Slide();
    });
}

// The list's layout would hold the card in its place, so it rests while the card slides out.
void itemmission::Slide() {
    engine::Transform* t = transform();
    MissionController* popup = MissionController::Instance();
    engine::VerticalLayoutGroup* layout =
        popup && popup->Viewport ? popup->Viewport->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (layout) layout->SetEnabled(false);
    engine::Handle<itemmission> self(this);
    engine::Handle<engine::VerticalLayoutGroup> list(layout);
    // The slide moves the card 1000 units to the right in half a second. Layout and card are
    // tested separately, so the list gets its layout back even when the card no longer exists.
    engine::Tweens::LocalMoveX(t, t->localPosition().x + 1000.f, 0.5f).OnComplete([self, list] {
        if (list) list->SetEnabled(true);
        if (self) self->OpenPicker();
    });
}

void itemmission::OpenPicker() {
    // Set before the picker is opened, so the mission id is already in place when the picker
    // starts.
    SelectOptionController::IDMission = ID;
    if (DecorateController* scene = DecorateController::Instance()) {
        for (auto& handle : scene->lstClone) {
            itemDecorate* item = handle.get();
            // The search goes on after a match, so every item with this id is marked and the
            // camera ends on the last of them.
            if (!item || item->ID != ID) continue;
            item->Selecting = true;
            if (PichZoom* camera = PichZoom::instance())
                if (engine::RectTransform* rect = item->gameObject()->rectTransform())
                    camera->MoveCamera(rect->anchoredPosition().x, rect->anchoredPosition().y);
        }
    }
    if (UIController* ui = UIController::Instance()) ui->InitSelectOptionController();
    // bundlepack and ID are the values Fill copied from the mission's row, so a card must have
    // been filled before its picker opens.
    if (SelectOptionController* picker = SelectOptionController::Instance()) picker->LoadAtlast(bundlepack, ID);
    MissionController* popup = MissionController::Instance();
    // The flag drops before the event, whose handler EventHide closes the popup, so the next do-it
    // or claim is not blocked by a flight that has ended.
    if (popup) popup->FlyingCard = false;
    EventDispatcher::Instance().Dispatch<EventName::ClickbtnDoit>();
}
