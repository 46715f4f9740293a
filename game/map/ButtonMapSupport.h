#pragma once
// What the map buttons' parts share: showing objects through handles, the world-1 level and its
// gates, the download guard and the button sounds.
#include <string>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace buttonmap {

void Show(const engine::Handle<engine::GameObject>& go, bool on);
bool Shown(const engine::Handle<engine::GameObject>& go);
void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text);
// The highest unlocked level of world 1, capped at 90, whatever world is shown.
int WorldOneLevel();
// Open in any world but world 1, and there from `level` on.
bool GateOpenInWorldOne(int level);
// A map bundle download is running; guarded clicks do nothing meanwhile.
bool Downloading();
bool DecorationScene();
void NormalClick();
void Click();

}  // namespace buttonmap
