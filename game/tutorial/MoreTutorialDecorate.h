#pragma once
// The decoration tutorial: started on world 1's map at the decoration button, it goes on in the
// decoration area, where the map driver resumes it at its second step until the build is recorded.
#include "tutorial/MoreTutorialBase.h"

namespace engine {
class GameObject;
}

namespace MoreTutorialDecorate {

// The steps of `TutorialDecorate`, 0 on the map and 1 to 10 in the decoration area.
FeatureScript Script();
// Whether entering the decoration area resumes the tutorial: its build is not recorded yet.
bool ResumeDue();
// Resumes the tutorial at step 1 on a new player added to `host`.
MoreTutorialBase* Resume(engine::GameObject* host);

}  // namespace MoreTutorialDecorate
