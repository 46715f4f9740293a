/*
 * Loads shared libraries with dlopen the first time something asks for them, and finds functions
 * in them by name. Symbol and failure go through Available, whose once flag lets a single thread
 * run Open while others wait, so a failed load is not tried again. The handle is never passed to
 * dlclose, which keeps the function pointers handed out valid.
 */
#include "engine/platform/LazyLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

#include "engine/platform/Log.h"

namespace engine {

void LogModuleOfAnotherBuild(const char* file, const char* feature) {
    Log::Error(std::string("the module ") + file + " beside the program is of another build: " + feature + " off");
}

LazyLibrary::LazyLibrary(std::string feature, std::initializer_list<const char*> sonames)
    : feature_(std::move(feature)), sonames_(sonames.begin(), sonames.end()) {}

LazyLibrary::LazyLibrary(std::string feature, std::vector<std::string> paths)
    : feature_(std::move(feature)), sonames_(std::move(paths)) {}

std::vector<std::string> LazyLibrary::BesideProgram(const std::string& file) {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the length it returns marks the end of the path.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string dir = ".";
    if (n > 0) {
        dir.assign(path, static_cast<size_t>(n));
        dir = dir.substr(0, dir.find_last_of('/'));
    }
    return {dir + "/" + file, dir + "/../" + file, dir + "/../../" + file};
}

void LazyLibrary::Open() {
    std::string tried;
    for (const std::string& soname : sonames_) {
        handle_ = ::dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (handle_) return;
        // dlerror clears its message when read, so it is taken once, right after the failed
        // dlopen.
        const char* why = ::dlerror();
        if (!tried.empty()) tried += "; ";
        tried += why ? why : soname;
    }
    failure_ = (sonames_.empty() ? std::string("no library named") : sonames_.front()) + " cannot be loaded (" +
               tried + "): " + feature_ + " off";
    Log::Error(failure_);
}

bool LazyLibrary::Available() {
    std::call_once(once_, [this] { Open(); });
    return handle_ != nullptr;
}

void* LazyLibrary::Symbol(const char* name) {
    if (!Available()) return nullptr;
    void* fn = ::dlsym(handle_, name);
    // A non-null handle means at least one name was tried, so front() has an element here.
    if (!fn) Log::WarningOnce(std::string("lazy:") + name, sonames_.front() + " has no " + name + ": " + feature_ + " may be incomplete");
    return fn;
}

const std::string& LazyLibrary::failure() {
    Available();
    return failure_;
}

}  // namespace engine
