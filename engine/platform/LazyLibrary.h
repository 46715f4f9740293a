#pragma once
// A system library opened on its first use, so a run that never needs it never loads it nor what
// it depends on. A library missing on the machine is reported once and its feature stays off.
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// One error line: the module `file` beside the program does not speak this build's table.
void LogModuleOfAnotherBuild(const char* file, const char* feature);

class LazyLibrary {
public:
    // `feature` names what goes missing without the library, for the log line.
    LazyLibrary(std::string feature, std::initializer_list<const char*> sonames);
    // `paths`: tried in order, each a soname or a file.
    LazyLibrary(std::string feature, std::vector<std::string> paths);

    // Where a module of the game's own may be: beside the program, or one or two folders up for the
    // test programs and benchmarks of a build tree.
    static std::vector<std::string> BesideProgram(const std::string& file);

    bool Available();
    // The named function, or nullptr when the library or the function is missing.
    void* Symbol(const char* name);
    // Why the library is unavailable (opening it first); empty when it loaded.
    const std::string& failure();
    bool loaded() const { return handle_ != nullptr; }

private:
    void Open();

    std::string feature_;
    std::vector<std::string> sonames_;
    std::once_flag once_;
    void* handle_ = nullptr;
    std::string failure_;
};

// The table of functions a module of the game's own hands out from its entry point `entryName`
// for `version`; null when the module or its entry is missing (logged by the library), or with one
// line of its own when the module beside the program is of another build.
template <class Api>
const Api* OpenModuleTable(const char* feature, const char* file, const char* entryName, int version) {
    static LazyLibrary module(feature, LazyLibrary::BesideProgram(file));
    using Entry = const Api* (*)(int);
    auto entry = reinterpret_cast<Entry>(module.Symbol(entryName));
    if (!entry) return nullptr;
    const Api* table = entry(version);
    if (!table) LogModuleOfAnotherBuild(file, feature);
    return table;
}

}  // namespace engine

#define GRILLMOOR_LAZY_STRING_(x) #x
#define GRILLMOOR_LAZY_STRING(x) GRILLMOOR_LAZY_STRING_(x)

// Defines the C function `name` of `library` as a forwarder that binds on its first call, giving
// `fallback` when the library is missing. The declaration from the library's own header must be in
// scope, so a parameter list that does not match fails to compile. `name` may be a macro (ICU's
// versioned names): the symbol looked up is the expanded one.
#define GRILLMOOR_LAZY_FUNCTION(library, ret, name, params, args, fallback)                                 \
    extern "C" ret name params {                                                                           \
        static const auto real = reinterpret_cast<decltype(&::name)>((library).Symbol(GRILLMOOR_LAZY_STRING(name))); \
        if (!real) return fallback;                                                                        \
        return real args;                                                                                  \
    }
