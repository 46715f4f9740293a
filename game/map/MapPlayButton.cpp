#include "map/MapPlayButton.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <algorithm>

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(MapPlayButton);

int MapPlayButton::CurrentLevel() {
    const int world = std::max(1, GameSetting::IDWorldMap);
    return std::max(1, GameData::OnGetLevel(world));
}

void MapPlayButton::Awake() {
    if (auto* button = Require<engine::Button>(".")) {
        engine::Handle<MapPlayButton> self(this);
        button->onClick.AddListener([self] {
            if (MapPlayButton* play = self.get()) play->Play();
        });
    }
}

void MapPlayButton::OnEnable() {
    starting_ = false;
    ShowLevel();
}

void MapPlayButton::ShowLevel() {
    engine::Transform* t = transform()->Find("Level");
    auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (label) label->SetText(I18nExtension::GetTextI18n("Level") + " " + std::to_string(CurrentLevel()));
}

bool MapPlayButton::Play() {
    // A second tap while the level scene loads would start a second load.
    if (starting_) return false;
    if (UIMapHandle* map = UIMapHandle::Instance(); map && (map->is_delay_effect_unlock || map->is_creating_ui_boxReward))
        return false;
    const int level = CurrentLevel();
    // As a tap on the level's own button: its start screen opens, where the boosters are chosen, or
    // whatever that tap leads to (the hearts offer, the find-key hint, a gate's gift box).
    if (ManageLevel* levels = ManageLevel::Instance())
        if (DragSelectLevel* button = levels->Button(level)) {
            button->ClickButton();
            return LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy();
        }
    // A map without level buttons has no start screen to open: the level starts at once.
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    starting_ = Required<LevelGate>::Get().StartLevel(std::max(1, GameSetting::IDWorldMap), level, 1);
    return starting_;
}
