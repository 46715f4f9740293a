#pragma once
// Which tutorial a level starts with, how finished tutorials are recorded, and the daily-task
// scores with today's task list: the tutorial and daily-task operations of the global game state.
#include <string>
#include <string_view>

struct GameSettingTutorial {
    // Tutorial := the entries of the database table "Tutorials".
    static void LoadJsonTutorials();
    // The same from the table's text; an unreadable table leaves no entries.
    static void LoadJsonTutorials(std::string_view tableText);
    // Starts the tutorial due for the current world and level, if any.
    static void LoadTutorials();
    static bool HasTutorial(std::string_view key);
    static void SetTutorial(std::string_view key, int state);

    static int GetScoreDailyTask(int idTask);
    static void AddScoreDailyTask(int idTask, int amount);
    // A level raises scores on every serve; while held, they stay in memory (reads see them) and
    // reach the store once, when FlushDailyTaskWrites runs at the level's end.
    static void HoldDailyTaskWrites();
    static void FlushDailyTaskWrites();
    // Rebuilds LstDailyObj from today's shown tasks, best progress first, claimed ones last.
    static void OnSetdataDailyTask();

    // "Tutorial" + world + level, e.g. "Tutorial112" for world 1, level 12.
    static std::string TutorialKey(int world, int level);
};
