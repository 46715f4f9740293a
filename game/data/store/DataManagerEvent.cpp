/*
 * Keeps the currency handlers in an immutable list behind an atomic shared pointer. Adding and
 * removing go through Update, which installs a changed copy, while raising loads one snapshot and
 * calls its handlers without a lock. A handler may therefore add or remove handlers while it runs,
 * and the change counts from the next raise.
 */
#include "data/store/DataManagerEvent.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace {

using HandlerList = std::vector<std::pair<int, DataManagerEvent::Handler>>;

std::atomic<std::shared_ptr<const HandlerList>>& Handlers() {
    static std::atomic<std::shared_ptr<const HandlerList>> handlers{ std::make_shared<const HandlerList>() };
    return handlers;
}

std::atomic<int> nextId{ 1 };

// Copy, change, swap; retried when another thread swapped in between.
template <class Change>
void Update(Change change) {
    auto& handlers = Handlers();
    std::shared_ptr<const HandlerList> current = handlers.load();
    for (;;) {
        auto next = std::make_shared<HandlerList>(*current);
        change(*next);
        // A failed exchange loads the newly installed list into current, so change can run more
        // than once, on a fresh copy each time.
        if (handlers.compare_exchange_weak(current, std::shared_ptr<const HandlerList>(std::move(next)))) return;
    }
}

}  // namespace

int DataManagerEvent::AddCurrencyChange(Handler handler) {
    int id = nextId++;
    Update([&](HandlerList& list) { list.emplace_back(id, handler); });
    return id;
}

void DataManagerEvent::RemoveCurrencyChange(int id) {
    Update([&](HandlerList& list) { std::erase_if(list, [id](const auto& entry) { return entry.first == id; }); });
}

void DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY type, int delta) {
    std::shared_ptr<const HandlerList> list = Handlers().load();
    for (const auto& [id, handler] : *list)
        if (handler) handler(type, delta);
}
