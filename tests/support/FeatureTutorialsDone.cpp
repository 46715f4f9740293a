// The feature tutorials' done keys.
#include <string>

#include "core/state/GameSettingTutorial.h"
#include "support/LevelBot.h"
#include "tutorial/MoreTutorialBase.h"

void testsupport::MarkFeatureTutorialsDone() {
    for (int kind = 1; kind <= static_cast<int>(TypeMoreTutorial::UnlockNewResGift); ++kind)
        for (const std::string& key : MoreTutorialBase::Script(static_cast<TypeMoreTutorial>(kind)).doneKeys)
            GameSettingTutorial::SetTutorial(key, 1);
}
