#pragma once
// Small pieces the team screens share: finding their parts, the click sound, the no-connection
// notice, tips, the size and type texts and the rank look of ranked rows.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TeamUi {

template <class T>
T* Find(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
inline engine::GameObject* FindObject(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <class T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}

// Wires a button to a member function; a destroyed screen ignores the click.
template <class Self, class Fn>
void Bind(engine::Button* button, Self* self, Fn fn) {
    if (!button) return;
    engine::Handle<Self> handle(self);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([handle, fn] { if (Self* s = handle.get()) (s->*fn)(); });
}

// Wires a check box: switched on calls `on`, switched off calls `off`.
template <class Self, class On, class Off>
void BindToggle(engine::Toggle* toggle, Self* self, On on, Off off) {
    if (!toggle) return;
    engine::Handle<Self> handle(self);
    toggle->onValueChanged.AddListener([handle, on, off](bool value) {
        if (Self* s = handle.get()) (s->*(value ? on : off))();
    });
}

// The player's stars over every restaurant, 0 before the data is loaded.
int TotalStars();

void Click();
void NoInternet();
// A tip by localisation term over `anchor` (the screen's centre without one).
void Tip(engine::GameObject* anchor, const std::string& key);
// member + "/" + the team size.
std::string SizeText(int member);
// "TEAM_TYPE_PRIVATE" for any type but 0.
const char* TypeKey(int type);
void SetText(engine::Text* label, const std::string& text);
void SetTerm(engine::Text* label, const std::string& term);
// Ranks 1 to 3 take their own sprite and colour, the others the plain look.
void RankLook(int rank, const std::vector<std::string>& sprites, engine::Image* imgRank, engine::Text* txtRank);
// Removes every child of `root` but the inactive row template `keep`.
void ClearRows(engine::GameObject* root, engine::GameObject* keep = nullptr);
// A copy of the row template under `root`, shown.
engine::GameObject* MakeRow(engine::GameObject* rowTemplate, engine::GameObject* root, const std::string& name);
// Shows the line "Empty" of the scroll list whose rows sit under `content` (its Viewport/Content)
// while no row is shown there, and hides it otherwise; `allowed` false keeps it hidden. A `term`
// given is what the line says from now on.
void ShowEmptyLine(engine::GameObject* content, bool allowed = true, const std::string& term = {});

}  // namespace TeamUi
