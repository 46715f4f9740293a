/*
 * Keeps the latest events and advertisement revenues in two bounded lists behind one mutex, so
 * threads may send and read at once. Readers get copies made under the lock, which later sends and
 * Clear leave untouched.
 */
#include "engine/services/Attribution.h"

#include <deque>
#include <mutex>

#include "engine/platform/Log.h"

namespace engine {

namespace {
std::mutex mutex;
std::deque<AttributionEvent> recent;
std::deque<AttributionAdRevenue> revenues;
// Applies to each list separately, after the append: the 101st entry goes in and the oldest goes
// out, leaving 100.
constexpr size_t Limit = 100;
}  // namespace

void Attribution::TrackEvent(std::string_view token, const std::map<std::string, std::string>& partnerParams) {
    Log::Info("Attribution: event " + std::string(token));
    std::lock_guard lock(mutex);
    recent.push_back({std::string(token), partnerParams});
    if (recent.size() > Limit) recent.pop_front();
}

void Attribution::TrackAdRevenue(const AttributionAdRevenue& record) {
    std::lock_guard lock(mutex);
    revenues.push_back(record);
    if (revenues.size() > Limit) revenues.pop_front();
}

std::vector<AttributionAdRevenue> Attribution::RecentAdRevenue() {
    std::lock_guard lock(mutex);
    return {revenues.begin(), revenues.end()};
}

std::vector<AttributionEvent> Attribution::Recent() {
    std::lock_guard lock(mutex);
    return {recent.begin(), recent.end()};
}

void Attribution::Clear() {
    std::lock_guard lock(mutex);
    recent.clear();
    revenues.clear();
}

}  // namespace engine
