#pragma once
// The QA window's switches that server replies set; the QA tools install the implementation.
struct QaSwitches {
    virtual ~QaSwitches() = default;
    // On the QA window of the scene, when there is one.
    virtual void MarkTesterCountry() = 0;
    virtual void SetTestButtonsOfScene(bool on) = 0;
    // On the QA window, made when there is none yet.
    virtual void SetTestButtons(bool on) = 0;
};
