#pragma once
// A data folder that takes no writes (a read-only mount, a copy without the rights) is played from
// what it holds: a strip at the top of the screen says, for the whole run, that nothing is saved.
namespace engine {
class GameObject;
}

struct ReadOnlyNotice {
    // Puts the strip up when the preference store could not be opened for writing; null otherwise.
    static engine::GameObject* ShowIfReadOnly();
};
