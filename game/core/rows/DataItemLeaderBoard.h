#pragma once
// One row of the tournament leaderboard.

struct DataItemLeaderBoard {
    int user_id = 0;
    int score = 0;
    int rank = 0;
    int is_claimed = 0;
};
