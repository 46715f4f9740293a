/*
 * Offers two ways to make the bubble, with plain text or with text and parameters, and the calls
 * that show, hide, place and destroy it afterwards. The creators return a raw pointer, which must
 * not be used after Dispose.
 */
#pragma once
// A small message bubble with a button, shown for a time and then hidden.
#include <functional>
#include <string>

#include "core/language/KeyValueObj.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MsgIndicatorController : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/Common/msg_bubble_indicator";
    using Callback = std::function<void()>;

    // Both handles are filled in Awake and stay empty when the prefab lacks the "Msg" label or the
    // button.
    engine::Handle<engine::Text> txtMsg;
    engine::Handle<engine::Button> btnClick;
    // Either may be left empty; each is tested before it is called.
    Callback onClick, onHide;

    // Returns null when the prefab or its component is missing, and onLoadCb is then not called.
    static MsgIndicatorController* Create(const std::string& msg, Callback onClickCb, Callback onHideCb,
                                          const std::function<void(MsgIndicatorController*)>& onLoadCb,
                                          engine::Transform* parent);
    static MsgIndicatorController* CreateWithMulti(const std::string& msg, const I18nParams& dic_multi, Callback onClickCb,
                                                   Callback onHideCb,
                                                   const std::function<void(MsgIndicatorController*)>& onLoadCb,
                                                   engine::Transform* parent);
    void Init(const std::string& msg, Callback onClickCb, Callback onHideCb);
    void InitMulti(const std::string& msg, const I18nParams& dic_multi, Callback onClickCb, Callback onHideCb);
    void OnShow(float time);
    void OnHide();
    void Dispose();
    void SetRectTransform(float x, float y);

    void Awake() override;
    void Start() override;

private:
    static MsgIndicatorController* Make(engine::Transform* parent);
    // Null until Awake or the first SetRectTransform.
    engine::RectTransform* rect_ = nullptr;
};
