#pragma once
// Whether the running level stage is played for the first time, the second time, or neither, as
// the season pass counts it.
enum class SSP_Level_Type : int { FIRST = 0, SECOND = 1, NONE = 3 };
