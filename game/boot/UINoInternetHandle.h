#pragma once
// The no-internet panel of the bundle downloads: its OK button retries the world switch, or in the
// start-up scene waits until the connection is back before it retries the start-up download.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"

class UINoInternetHandle : public SceneSingleton<UINoInternetHandle> {
public:
    static constexpr bool KeepFirst = true;  // the first open panel answers for its kind
    static UINoInternetHandle* Instance() { return Current(); }

    void OnClickCloseButton();
    void Close();

    void Awake() override;
};
