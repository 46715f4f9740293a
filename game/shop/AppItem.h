#pragma once
// One entry of the more-games list: the app's icon, its name and the store link a tap opens.
#include <string>

#include "engine/core/Component.h"

class AppItem : public engine::Behaviour {
public:
    int ID = 0;
    std::string Name;
    std::string linkApp;

    // The icon comes from the persistent-data folder + "/AvartaMoregame/" + ID + ".png"; pictures
    // from files are not drawn yet, so the entry keeps that path and shows its name.
    void ShowApp(int id, const std::string& name, const std::string& link);
    void OpenApp();
    const std::string& iconPath() const { return iconPath_; }

    void Awake() override;

private:
    std::string iconPath_;
    bool bound_ = false;
};
