#pragma once
// The customers' outdoor walk grid and its routes (approach routes to the door, seat routes from
// the door), the door and seat nodes, the exit points and the walk settings kept as preferences.
#include <vector>

#include "engine/core/Math.h"

struct CustomerRoutes {
    // Node n sits at column n % Columns and row n / Columns; rows grow upward on screen.
    static constexpr int Columns = 28, Rows = 12;
    static constexpr float OriginX = -1036.8f, OriginY = -396.f, CellWidth = 76.8f, CellHeight = 72.f;
    static constexpr engine::Vec2 ExitLeft{-800, -130}, ExitRight{800, -130};

    static engine::Vec2 NodePosition(int node);
    // Side 0 is the left approach, 1 the right one.
    static int StartNode(int idRes, int side);
    static const std::vector<int>& Approach(int idRes, int side);
    static const std::vector<int>& SeatRoute(int idRes, int seat);
    static bool IsDoor(int idRes, int node);
    static bool IsLeftDoor(int node);
    static bool IsRightDoor(int node);
    // Seat 0 to 3 for the seat nodes 118, 122, 126 and 130; -1 for any other node.
    static int SeatOfNode(int node);

    // Seconds of one outdoor step of the door passage ("TimeWalkCus", 0.25 by default) and the
    // straight-walk speed in units a second ("SpeedCusOut", 300 by default).
    static float TimeWalkCus();
    static float SpeedCusOut();
};
