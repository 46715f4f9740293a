// Committed preference writes per second: every SetInt below is its own transaction on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"

namespace {

// Measures writes to and reads from the preference store, kept in a real file in a fresh temporary
// folder. Each benchmark makes its own BenchFolder, opens the store inside it, builds its key
// names before the timed loop, then cycles through them and reports operations per second. When
// the function returns, the folder object closes the store and removes the files.
class BenchFolder {
public:
    BenchFolder() {
        char pattern[] = "/tmp/grillmoor-prefs-bench-XXXXXX";
        // mkdtemp overwrites the X's in place, so the pattern must be a writable array; on failure
        // path_ stays empty and Ok() is false.
        if (::mkdtemp(pattern)) path_ = pattern;
    }
    ~BenchFolder() {
        // The store is closed before its folder is deleted from under it.
        engine::Prefs::Close();
        if (!path_.empty()) engine::Files::RemoveAll(path_);
    }
    std::string Store() const { return engine::Files::Join(path_, "prefs.db"); }
    bool Ok() const { return !path_.empty(); }

private:
    std::string path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("progress.level." + std::to_string(i));
    return keys;
}

void BM_PrefsSetIntCommitted(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok() || !engine::Prefs::Open(folder.Store())) {
        state.SkipWithError("cannot open a store in /tmp");
        return;
    }
    const auto keys = Keys(static_cast<int>(state.range(0)));
    int value = 0;
    for (auto _ : state) {
        // A new value each time, so no write is skipped as unchanged.
        engine::Prefs::SetInt(keys[static_cast<size_t>(value) % keys.size()], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
// One key is rewritten constantly; with 5000 the store keeps gaining keys until the first round is
// over.
BENCHMARK(BM_PrefsSetIntCommitted)->Arg(1)->Arg(64)->Arg(5000);

void BM_PrefsSetStringCommitted(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok() || !engine::Prefs::Open(folder.Store())) {
        state.SkipWithError("cannot open a store in /tmp");
        return;
    }
    const auto keys = Keys(64);
    std::string payload(static_cast<size_t>(state.range(0)), 'x');
    int n = 0;
    for (auto _ : state) {
        // The letter differs whenever a key comes round again: key 0 gets 'a' at n = 0 and 'm' at
        // n = 64, as 64 % 26 is 12.
        payload[0] = static_cast<char>('a' + n % 26);
        engine::Prefs::SetString(keys[static_cast<size_t>(n++) % keys.size()], payload);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetStringCommitted)->Arg(64)->Arg(4096);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok() || !engine::Prefs::Open(folder.Store())) {
        state.SkipWithError("cannot open a store in /tmp");
        return;
    }
    const auto keys = Keys(1000);
    // Filled before timing, so every read finds a stored value.
    for (size_t i = 0; i < keys.size(); ++i) engine::Prefs::SetInt(keys[i], static_cast<int>(i));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt(keys[i++ % keys.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
