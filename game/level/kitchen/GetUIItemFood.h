#pragma once
// A user-interface picture of a kitchen item or dish in the art of the item's current upgrade
// level (a sprite, or a looping skeleton animation), built each time the object is switched on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class SkeletonGraphic;
}  // namespace engine

enum class TYPEUI : int { NONE = 0, SPINE = 1, SPRITE = 2 };

class GetUIItemFood : public engine::Behaviour {
public:
    TYPEUI _typeUI = TYPEUI::NONE;
    int idItem = 0;
    int idJuice = 0;
    std::string _preName;
    std::string _lastName;
    std::string _nameSpine;
    std::string _nameSkin;
    engine::Handle<engine::Image> imageConfig;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    float scale = 1.f;
    bool isDontLoadIndex = false;
    bool isJuice = false;

    GetUIItemFood() { receivesFrameCalls_ = false; }
    void OnEnable() override;

    std::string GetName() const;
    void InitStartingAnim();
    static int IndexUpgrade(int index);

    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Bind();
    std::string imagePath_, skeletonPath_;
    bool bound_ = false;
};
