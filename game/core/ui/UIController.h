#pragma once
// Creates the shared popups from any scene; so far the level's goal popup.
struct UIController {
    // Builds "Prefabs/Goal" under the scene's "Canvas" (or as a root) and shows it.
    static void INITGoal();
};
