#pragma once
// The small pieces around the player's identity: the team avatar picker, the local name popup, the
// name entry popup, the user id label and the map's social-login reward panel.
#include <string>
#include <vector>

#include "core/rows/ChangeProfileParam.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "online/ProfileName.h"

namespace engine {
class GameObject;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

// The team avatar picker: its choice goes to team creation and, while open, to the team editor.
class SelectAvata : public engine::Behaviour {
public:
    engine::Handle<engine::ScrollRect> scroll;
    std::vector<engine::Handle<engine::GameObject>> lstTick;  // avatar k's check mark at k - 1
    int idAvata = 0;

    // Where the list scrolls for an avatar id: its band of ten, from the top (1) to the bottom (0).
    static float ScrollBand(int id);

    void Awake() override;
    void OnSelectAvatar(int id);
    void ShowPopup(int id);
    void ChoiceAvata();
    void Close();
};

// Stores a local player name in "NamePlayer", the suggested one when the field is left empty.
class NamePopup : public engine::Behaviour {
public:
    engine::Handle<engine::InputField> inputName;
    engine::Handle<engine::Text> txtSuggested;
    engine::Handle<engine::GameObject> imgBlack;

    void Awake() override;
    void OnEnable() override;
    void clickConfirm();
};

// A name field of 12 characters that starts from the profile the server knows.
class EnterYourName : public engine::Behaviour {
public:
    static constexpr int NameLimit = ProfileNameLimit;
    engine::Handle<engine::InputField> inputName;
    ChangeProfileParam profile;

    void Awake() override;
    void OnEnable() override;
};

// "UserID: " and the server user id.
class UserIDLabel : public engine::Behaviour {
public:
    void OnEnable() override;
};

// The gems and hearts a social login brings, on the map only.
class PanelFB : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Text> txtGem, txtHeart;

    void Awake() override;
    void OnEnable() override;
};
