#include "tutorial/MoreTutorialBase.h"

void MoreTutorialBase::InitStep(TypeMoreTutorial kind) {
    type = kind;
    step = 0;
}
