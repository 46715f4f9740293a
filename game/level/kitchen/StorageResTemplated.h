#pragma once
// The waiting plates of restaurants that take the base dish from a named template of the
// restaurant's content and draw toppings and sides through its composer.
#include <string>

#include "level/kitchen/StorageBase.h"

// The shared steps: create a named dish template on the plate, or redraw the composer.
class StorageResTemplated : public StorageBase {
protected:
    // Creates the restaurant's template `name` under the dish parent at the plate's position and
    // scale, and draws composer value `value` on it.
    void CreateDish(const std::string& name, int value);
    void Compose(int value);
    void Squash();
    void Feedback();
};
