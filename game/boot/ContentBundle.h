#pragma once
// A downloaded content bundle that is open; its assets are addressed by name.
#include <string>

struct ContentBundle {
    std::string name;
};
