/*
 * Keeps sprite names, not images, in two indexed lists and a set of named fields, filled from
 * scene properties by Configure and copied by Clone. SingleSprites is the one table tying each
 * property key to its field, and both methods walk it, so a new single sprite has to be added
 * there to be configurable and cloned. GetSprite reads the lists with bounds checks.
 */
#include "core/constants/GetSpriteBoost.h"

#include <nlohmann/json.hpp>

#include "core/events/SharedEnums.h"
#include "core/state/GameSetting.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(GetSpriteBoost);

namespace {

// The log key joins the kind and the index, so each missing entry is reported once on its own.
// With three coin sprites, world 4 asks for index 3, logs "no coin sprite at 3" and gets an empty
// name.
std::string At(const std::vector<std::string>& list, int index, const char* what) {
    // The sign test has to come before the cast, since -1 (world 0) would turn into a huge
    // unsigned index.
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    engine::Log::WarningOnce(std::string("GetSpriteBoost:") + what + std::to_string(index),
                             std::string("GetSpriteBoost has no ") + what + " sprite at " + std::to_string(index));
    return {};
}

}  // namespace

std::string GetSpriteBoost::GetSprite(int i) const {
    // Coins bypass the reward list because their sprite depends on the world; worlds count from 1,
    // so world 1 takes entry 0.
    if (i == static_cast<int>(REWARD_TYPE::Coins)) return At(SprCoin, GameSetting::IDWorldMap - 1, "coin");
    return At(LstSprBoost, i, "reward");
}

void GetSpriteBoost::OnEnable() {
    SceneSingleton::OnEnable();
    // The base call comes first because Current() is compared with this object afterwards. An
    // instance that is not the current one, or whose object has a parent, is not marked and stays
    // bound to its scene.
    if (Current() == this && gameObject()->isRoot()) engine::MarkPersistent(gameObject());
}

std::vector<std::pair<const char*, std::string*>> GetSpriteBoost::SingleSprites() {
    return {{"Ui_upgrade_icon_cook_unselect", &Ui_upgrade_icon_cook_unselect},
            {"Ui_upgrade_carrot_unselect", &Ui_upgrade_carrot_unselect},
            {"Ui_upgrade_icon_cook_select", &Ui_upgrade_icon_cook_select},
            {"Ui_upgrade_carrot_select", &Ui_upgrade_carrot_select},
            {"Ui_upgrade_star", &Ui_upgrade_star},
            {"Ui_upgrade_star_empty", &Ui_upgrade_star_empty},
            {"Ui_upgrade_coin", &Ui_upgrade_coin},
            {"Ui_upgrade_icon_clock", &Ui_upgrade_icon_clock},
            {"Ui_upgrade_quantity", &Ui_upgrade_quantity},
            {"Ui_upgrade_icon_clockmax", &Ui_upgrade_icon_clockmax},
            {"Ui_upgrade_quantitmax", &Ui_upgrade_quantitmax},
            {"Ui_upgrade_button_lock", &Ui_upgrade_button_lock},
            {"Ui_upgrade_button_max", &Ui_upgrade_button_max},
            {"Ui_upgrade_button_buy", &Ui_upgrade_button_buy},
            {"icadscoin", &icadscoin},
            {"icadsgems", &icadsgems},
            {"Yellow", &Yellow},
            {"SupperStar", &SupperStar},
            {"Star1", &Star1},
            {"Star2", &Star2},
            {"Star3", &Star3},
            {"Lock2", &Lock2},
            {"Star0", &Star0},
            {"Purple", &Purple},
            {"Ui_boost_button_unselect", &Ui_boost_button_unselect},
            {"Ui_boost_button_unselect_rectangle", &Ui_boost_button_unselect_rectangle},
            {"Ui_boost_button_select", &Ui_boost_button_select}};
}

bool GetSpriteBoost::Configure(const engine::Json& props, std::string& error) {
    for (auto it = props.begin(); it != props.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (key == "LstSprBoost" || key == "SprCoin") {
            std::vector<std::string>& list = key == "SprCoin" ? SprCoin : LstSprBoost;
            // Clearing first makes a repeated configuration replace the list instead of appending
            // to it. When a later check fails, the entries and keys already read stay changed.
            list.clear();
            if (!it->is_array()) {
                error = key + " must be a list of sprite names";
                return false;
            }
            for (const engine::Json& v : *it) {
                std::string name;
                if (!engine::ReadString(v, name)) {
                    error = key + " must be a list of sprite names";
                    return false;
                }
                list.push_back(name);
            }
            continue;
        }
        bool known = false;
        for (auto [field, target] : SingleSprites()) {
            if (key != field) continue;
            known = true;
            if (!engine::ReadString(*it, *target)) {
                error = key + " must be a sprite name";
                return false;
            }
        }
        if (!known) {
            error = "unknown key \"" + key + "\"";
            return false;
        }
    }
    return true;
}

std::unique_ptr<engine::Component> GetSpriteBoost::Clone() const {
    auto c = std::make_unique<GetSpriteBoost>();
    CopyIdentityTo(*c);
    c->LstSprBoost = LstSprBoost;
    c->SprCoin = SprCoin;
    // SingleSprites is not const because it hands out writable pointers; the cast is harmless here
    // since this side is only read.
    auto mine = const_cast<GetSpriteBoost*>(this)->SingleSprites();
    auto theirs = c->SingleSprites();
    // Pairing by index works because both tables come from the same function and so have the same
    // order and length.
    for (size_t i = 0; i < mine.size(); ++i) *theirs[i].second = *mine[i].second;
    return c;
}
