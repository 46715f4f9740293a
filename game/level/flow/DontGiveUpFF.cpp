#include "level/flow/DontGiveUpFF.h"

#include <string>

#include "core/language/I18nExtension.h"
#include "data/store/DataManager.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "level/flow/LossPopups.h"

REGISTER_COMPONENT(DontGiveUpFF);

void DontGiveUpFF::OnEnable() {
    DontGiveUp::OnEnable();  // takes the reminder's place; the festival's text then replaces the points
    engine::Transform* label = transform()->Find("Panel/Content");
    engine::Text* content = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    DataModel* model = DataManager::GetDataModel();
    if (!content || !model) return;
    const int score = model->common.ScoreFoodFest();
    // The base reminder hides its line when no points are at stake; here the festival's score is.
    content->gameObject()->SetActive(true);
    I18nExtension::SetTextI18n(content, "DontGiveUpFoodFest",
                               {{"SCORE", std::to_string(score)}, {"AFTER", std::to_string(LossPopups::FoodFestAfterStepBack(score))}});
}
