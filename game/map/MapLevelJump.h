#pragma once
// Takes the map to one of its level buttons: scrolls the map there and presses the button, the way
// the key and no-job popups lead the player to a level worth playing.
namespace engine {
class GameObject;
}

struct MapLevelJump {
    // The map's button of `level`, null when the map has none.
    static engine::GameObject* LevelButton(int level);
    // Brings the button of `level` to the middle of the view over `seconds` (0: at once).
    static bool ScrollTo(int level, float seconds);
    // Presses the button of `level` and scrolls there at once; false when the map has no such button.
    static bool GoToLevel(int level);
};
