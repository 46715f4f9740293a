#pragma once
// Whether this build carries the QA and cheat tools. They can rewrite synced progress, so they are
// compiled only into builds configured with GRILLMOOR_QA_TOOLS, on top of their own run-time flags.
#ifndef GRILLMOOR_QA_TOOLS
#define GRILLMOOR_QA_TOOLS 0
#endif

struct QaTools {
    static constexpr bool Built = GRILLMOOR_QA_TOOLS != 0;
};
