/*
 * Answers route questions for customers walking outdoors from fixed tables of grid nodes, picked
 * by restaurant id and by side or seat. A walk joins three pieces: StartNode, then Approach up to
 * and including the door, then SeatRoute, which begins one row below that door. Seats 0 and 1
 * continue from the left door, 2 and 3 from the right, so side and seat must match.
 */
#include "level/play/CustomerRoutes.h"

#include "engine/platform/Prefs.h"

namespace {

using Route = std::vector<int>;

// Index 0 is the left side, 1 the right side.
const Route ApproachRes1[2] = {{228, 229, 230, 231, 232, 233}, {247, 246, 245, 244, 243, 242}};
const Route ApproachRes6[2] = {{200, 201, 202, 203, 204, 205}, {219, 218, 217, 216, 215, 214}};
const Route ApproachOther[2] = {{200, 201, 202, 203, 204}, {219, 218, 217, 216, 215}};

const Route SeatRes1[4] = {{205, 177, 149, 121, 120, 119, 118},
                           {205, 177, 149, 121, 122},
                           {214, 186, 158, 130, 129, 128, 127, 126},
                           {214, 186, 158, 130}};
const Route SeatRes6[4] = {{177, 149, 121, 120, 119, 118},
                           {177, 149, 121, 122},
                           {186, 158, 130, 129, 128, 127, 126},
                           {186, 158, 130}};
const Route SeatOther[4] = {{176, 148, 120, 119, 118},
                            {176, 148, 120, 121, 122},
                            {187, 159, 131, 130, 129, 128, 127, 126},
                            {187, 159, 131, 130}};

const Route Empty;

}  // namespace

engine::Vec2 CustomerRoutes::NodePosition(int node) {
    // The node is not range checked. Node 233 gives column 9 and row 8, hence x = -1036.8 + 9 *
    // 76.8 = -345.6 and y = -396 + 8 * 72 = 180.
    const int column = node % Columns, row = node / Columns;
    return {OriginX + CellWidth * static_cast<float>(column), OriginY + CellHeight * static_cast<float>(row)};
}

int CustomerRoutes::StartNode(int idRes, int side) {
    if (idRes == 1) return side == 0 ? 227 : 248;
    return side == 0 ? 199 : 220;
}

const std::vector<int>& CustomerRoutes::Approach(int idRes, int side) {
    // Empty lives as long as the program, so the reference returned for a bad side stays valid.
    if (side < 0 || side > 1) return Empty;
    if (idRes == 1) return ApproachRes1[side];
    if (idRes == 6) return ApproachRes6[side];
    return ApproachOther[side];
}

const std::vector<int>& CustomerRoutes::SeatRoute(int idRes, int seat) {
    if (seat < 0 || seat > 3) return Empty;
    if (idRes == 1) return SeatRes1[seat];
    if (idRes == 6) return SeatRes6[seat];
    return SeatOther[seat];
}

bool CustomerRoutes::IsDoor(int idRes, int node) {
    if (idRes == 1) return node == 233 || node == 242;
    if (idRes == 6) return node == 205 || node == 214;
    return node == 204 || node == 215;
}

// Without a restaurant id, 205 matches even in restaurant 1, where it is the step below door 233;
// IsDoor tells the two apart.
bool CustomerRoutes::IsLeftDoor(int node) { return node == 204 || node == 205 || node == 233; }
bool CustomerRoutes::IsRightDoor(int node) { return node == 214 || node == 215 || node == 242; }

int CustomerRoutes::SeatOfNode(int node) {
    // Seat 2's routes pass 130, the node of seat 3, before they end at 126.
    switch (node) {
        case 118: return 0;
        case 122: return 1;
        case 126: return 2;
        case 130: return 3;
        default: return -1;
    }
}

float CustomerRoutes::TimeWalkCus() { return engine::Prefs::GetFloat("TimeWalkCus", 0.25f); }
float CustomerRoutes::SpeedCusOut() { return engine::Prefs::GetFloat("SpeedCusOut", 300.f); }
