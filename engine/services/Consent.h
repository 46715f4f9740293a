#pragma once
// Stand-in for the privacy-consent form service: initialising it reports that consent is required,
// showing the form records that it was shown and answers as the player would (obtained by default, or
// as a test sets), and every change of status reaches the registered handler on the main thread.
#include <functional>

namespace engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct Consent {
    static void SetStatusChangedHandler(std::function<void(ConsentStatus)> handler);
    static void Initialize();
    static void ShowFormIfRequired();
    static ConsentStatus Status();

    // ---- for tests; an engine reset restores them ----
    static void SetPlayerAnswer(ConsentStatus answer);  // Obtained by default
    static int formsShown();
};

}  // namespace engine
