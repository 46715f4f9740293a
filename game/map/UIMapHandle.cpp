#include "map/UIMapHandle.h"

// The badge and its table come with the map scene; until then there is nothing to light.
void UIMapHandle::CheckDataAchie() {}
