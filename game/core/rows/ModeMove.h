#pragma once
// How customers walk to their seats: along the counter, or in from the street through the door.

enum class ModeMove : int { MOVE_HORIZONTAL = 0, MOVE_OUTDOOR = 1 };
