#pragma once
// The running level as the kitchen reaches it: the station and storage lists by index and the
// automatic serving request. Out-of-range indices and a missing level read as null, so a scene
// list shorter than a station class expects makes its taps do nothing rather than crash.
#include <functional>

namespace engine {
class Transform;
}
class ItemClickBase;
class StorageBase;

struct KitchenLevel {
    static ItemClickBase* Station(int index);
    static StorageBase* Storage(int index);
    static int StationCount();
    static int StorageCount();
    // Places of a station or slot in the level's lists, -1 when it is not in them.
    static int StationIndex(const ItemClickBase* station);
    static int StorageIndex(const StorageBase* slot);
    // Plays the recycle bin's throw-away animation on the station at `index`.
    static void ClickRecycleBin(int index);

    // The automatic path of the level's serve: the least patient seated customer whose order
    // holds `IDFood` gets it; `callback` and the slot's ServerDone run only when someone did.
    static void ServeAuto(int IDFood, engine::Transform* posItemtf, std::function<void()> callback, StorageBase* itemStorage);
};
