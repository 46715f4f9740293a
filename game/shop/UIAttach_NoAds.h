#pragma once
// The no-ads offer shown inside another popup when no timed offer runs.
// Stand-in: its template carries the title; buying belongs to the no-ads offer itself.
#include "engine/core/Component.h"

class UIAttach_NoAds : public engine::Behaviour {};
