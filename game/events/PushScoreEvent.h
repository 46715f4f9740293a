#pragma once
// The tournament score of a won level. It is kept under "Score_Event" + the event id until the
// map's tournament button sends it to the server, so a win offline loses nothing.
struct PushScoreEvent {
    // Adds `GameSetting::ScorePlus` to the running, already shown tournament; with none running the
    // level's tournament points are dropped.
    static void PushScore();
};
