#pragma once
// The restaurant handler of restaurant 11: the data-driven handler as it stands.
#include "level/play/ManageRestarantnew.h"

class Res11Handle : public ManageRestarantnew {};
