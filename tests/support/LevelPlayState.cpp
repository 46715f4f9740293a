#include "support/LevelPlayState.h"

#include "core/state/GameSetting.h"
#include "level/flow/UIBoostInfo.h"
#include "level/play/GameManage.h"

namespace testsupport {

void ClearLevelPlay() {
    GameSetting::isOnPause = GameSetting::isPauseGame = GameSetting::isStartGame = false;
    GameSetting::ResetDataGameplay();
    GameSetting::ResetGP();
    GameSetting::ResetCountUsingBoost();
    GameSetting::LstCustomerCreate.clear();
    GameSetting::LstCusID.clear();
    GameSetting::isShowPopupBoost = 0;
    // The kind of level and what its table pays, read again when the next level starts.
    GameSetting::isPlayLevelExtra = GameSetting::IsBonusLevel = false;
    GameSetting::isHardLevel = GameSetting::isSuperHard = false;
    GameSetting::Bonus3Star = GameSetting::RewardHardLevel = 0;
    GameSetting::CountWin = GameSetting::CountLose = GameSetting::CountPause = 0;
    GameSetting::_showSP = 0;  // the losses counted toward the starter pack's offer on the map
    UIBoostInfo::userInteractBoostGamepause.clear();
    GameManage::dicFoodServed.clear();
    GameManage::lstCusleave.clear();
    GameManage::quantityCusleave = GameManage::countCusLevave = 0;
    GameManage::totalCusInit = GameManage::totalCusServe = 0;
    GameManage::LevelOutcome = 0;
}

}  // namespace testsupport
