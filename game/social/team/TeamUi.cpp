/*
 * Stateless helpers with which the team screens fill their labels, ranked rows and scroll lists.
 * Most accept a null label, image or object and then do nothing, so a screen can pass on the
 * result of a lookup unchecked. A list is refilled by ClearRows, then MakeRow for each entry, then
 * ShowEmptyLine, which has to come last because it counts the rows that are there.
 */
#include "social/team/TeamUi.h"

#include "core/language/I18nExtension.h"
#include "core/language/I18nText.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "effects/TextStyle.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "effects/TipText.h"

namespace TeamUi {

int TotalStars() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().TotalStars() : 0;
}

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

// The map's own notice goes first; UIController is asked only when there is no map, and without
// either nothing shows.
void NoInternet() {
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    else if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap();
}

void Tip(engine::GameObject* anchor, const std::string& key) {
    const engine::Vec3 at = anchor ? anchor->transform()->position() : engine::Vec3{};
    TipText::CreateSocialError(at, TipDirection::Up, key);
}

// Uses the same fallback of 30 as TeamService::JoinRefusal; keep the two alike, or the size shown
// and the size checked drift apart. With _maxMember at 0, SizeText(7) gives "7/30".
std::string SizeText(int member) {
    const int size = GameSetting::_maxMember > 0 ? GameSetting::_maxMember : 30;
    return std::to_string(member) + "/" + std::to_string(size);
}

const char* TypeKey(int type) { return type != 0 ? "TEAM_TYPE_PRIVATE" : "TEAM_TYPE_PUBLIC"; }

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetTerm(engine::Text* label, const std::string& term) {
    if (label) I18nExtension::SetTextI18n(label, term);
}

void RankLook(int rank, const std::vector<std::string>& sprites, engine::Image* imgRank, engine::Text* txtRank) {
    // Rank 2 takes sprite 1, while rank 8, and also 0 or less, takes sprite 3. A list shorter than
    // that leaves the picture as it is.
    const size_t index = rank >= 1 && rank <= 3 ? static_cast<size_t>(rank - 1) : 3;
    if (imgRank && index < sprites.size()) {
        imgRank->SetSprite(sprites[index]);
        imgRank->SetNativeSize();
    }
    if (!txtRank) return;
    txtRank->SetText(std::to_string(rank));
    auto* style = txtRank->gameObject()->GetComponent<TextStyle>();
    // The number sits on its medal, which stands beside it in the row: a place of the row's own
    // would put it over the name.
    const bool sideBySide = imgRank && imgRank->transform()->parent() == txtRank->transform()->parent();
    // Local positions compare only under one parent; otherwise the number is placed from zero.
    const engine::Vec3 medal = sideBySide ? imgRank->transform()->localPosition() : engine::Vec3{};
    if (rank >= 1 && rank <= 3) {
        // The top three sit 6 units lower than the medal's centre: a medal at (40, 10) puts the
        // number at (40, 4).
        txtRank->transform()->SetLocalPosition({medal.x, medal.y - 6, 0});
        const engine::Color colours[] = {TextStyle::colorRank1, TextStyle::colorRank2, TextStyle::colorRank3};
        if (style) style->ChangeStyleTextCustomize(colours[rank - 1], TYPE_OUTLINE_SHADOW::None);
        else txtRank->SetColor(colours[rank - 1]);
    } else {
        txtRank->transform()->SetLocalPosition({medal.x, medal.y, 0});
        if (style) style->ChangeStyleText(TYPE_TEXT::ContentNumber);
    }
}

void ClearRows(engine::GameObject* root, engine::GameObject* keep) {
    if (!root) return;
    engine::Transform* t = root->transform();
    // Walks from the last child to the first, so a child that leaves the list does not shift those
    // still to come.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child == keep) continue;
        // Hidden at once: the object itself goes at the end of the frame.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

void ShowEmptyLine(engine::GameObject* content, bool allowed, const std::string& term) {
    engine::Transform* viewport = content ? content->transform()->parent() : nullptr;
    engine::Transform* list = viewport ? viewport->parent() : nullptr;
    engine::Transform* line = list ? list->Find("Empty") : nullptr;
    if (!line) return;
    if (!term.empty()) {
        // The binding applies its term when the line first shows, so it takes the new one too.
        if (auto* binding = line->gameObject()->GetComponent<I18nText>()) binding->key = term;
        SetTerm(line->gameObject()->GetComponent<engine::Text>(), term);
    }
    // Tests activeSelf and not activeInHierarchy, so rows count even while the whole screen is
    // hidden. Rows that ClearRows has just switched off do not count, nor does an inactive
    // template.
    bool rows = false;
    for (int i = 0; i < content->transform()->childCount() && !rows; ++i)
        rows = content->transform()->GetChild(i)->gameObject()->activeSelf();
    line->gameObject()->SetActive(allowed && !rows);
}

engine::GameObject* MakeRow(engine::GameObject* rowTemplate, engine::GameObject* root, const std::string& name) {
    if (!rowTemplate || !root) return nullptr;
    engine::GameObject* row = engine::Instantiate(rowTemplate, root->transform());
    row->SetName(name);
    row->SetActive(true);
    return row;
}

}  // namespace TeamUi
