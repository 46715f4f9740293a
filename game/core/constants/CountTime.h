#pragma once
// A persistent manager that scenes still place; the heart countdown lives with the hearts now, so
// its one operation changes nothing.
#include <string>

#include "core/events/SingletonPersistent.h"
#include "engine/ui/Text.h"

class CountTime : public SingletonPersistent<CountTime> {
public:
    CountTime() { receivesFrameCalls_ = false; }
    void CountTimeHeart(const std::string& strTime, engine::Text* txtTime, int typeDate);
};
