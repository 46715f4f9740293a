#pragma once
// The team chat of the social screen; so far its ask-for-hearts button, which the hearts tutorial
// points at, and the start of that tutorial when the chat opens.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ChatController : public SceneSingleton<ChatController> {
public:
    // The open chat; null when it is closed.
    static ChatController* instance() { return Current(); }

    engine::Handle<engine::GameObject> btnAskHeart;

    // Stand-in: asking needs a team on the game server, which is not built; no request is sent.
    void OnClickAskHeart();

    void Awake() override;
    void OnEnable() override;
};
