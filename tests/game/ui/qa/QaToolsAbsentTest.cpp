// The QA tools as a build without GRILLMOOR_QA_TOOLS compiles them: their headers declare nothing
// and their sources define nothing, so no cheat window or QA panel can reach a release program.
// This file compiles in every build, whatever the option says; a tool that escapes its guard
// breaks the build here.
#undef GRILLMOOR_QA_TOOLS
#define GRILLMOOR_QA_TOOLS 0

#include "ui/qa/CheatForQA.h"
#include "ui/qa/DeletePrefs.h"
#include "core/util/QaTools.h"

// The sources too: an unguarded definition or registration does not compile without its class.
#include "ui/qa/CheatForQA.cpp"
#include "ui/qa/DeletePrefs.cpp"

#include <type_traits>

static_assert(!QaTools::Built, "the QA tools report themselves built without the option");

// Were either tool declared in the global namespace, these names would be ambiguous.
namespace qa_release_probe {
struct CheatForQA;
struct DeletePrefs;
}  // namespace qa_release_probe
using namespace qa_release_probe;
static_assert(std::is_same_v<CheatForQA, qa_release_probe::CheatForQA>, "the cheat window is declared without the option");
static_assert(std::is_same_v<DeletePrefs, qa_release_probe::DeletePrefs>, "the QA panel is declared without the option");
