#include "tutorial/BaseTutorial.h"

void BaseTutorial::InitStep() { step = 0; }
