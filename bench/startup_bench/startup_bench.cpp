// A warm start of the built program to the first frame of its first scene, headless: the program is
// started as a player's shell would start it, one start an iteration, and each start's wall time and
// CPU time (the child's user and system time, loader and kernel included) are taken.
// Goal: a median wall time of at most 8 ms.
//
// Each benchmark reports the median, mean and spread of 21 single starts; GRILLMOOR_START_PROGRAM
// names another build of the program to time in place of this build's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double GoalWallMs = 8.0;

std::string Program() {
    const char* other = std::getenv("GRILLMOOR_START_PROGRAM");
    return other && *other ? other : GRILLMOOR_PROGRAM;
}

struct Start {
    bool ok = false;
    std::string error;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long minorFaults = 0;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// One headless start that runs a single frame (one fixed step of 1/60 s) and ends, its output to `out`.
Start StartOnce(const std::string& program, const fs::path& dataDir, const fs::path& out) {
    Start s;
    std::vector<std::string> args{program, "--headless", "--run-for", "0.0167", "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        s.error = "cannot start " + program + ": " + std::strerror(spawned);
        return s;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR) {
            s.error = std::string("wait4: ") + std::strerror(errno);
            return s;
        }
    s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    s.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    s.minorFaults = usage.ru_minflt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream log(out);
        std::stringstream text;
        text << log.rdbuf();
        s.error = program + " ended with status " + std::to_string(status) + ":\n" + text.str();
        return s;
    }
    s.ok = true;
    return s;
}

// The start must have reached what is timed: one frame drawn in the scene at build index 0.
std::string CheckReachedFirstScene(const fs::path& out) {
    std::ifstream log(out);
    std::string line;
    while (std::getline(log, line))
        if (line.rfind("grillmoor: ", 0) == 0 && line.find(" frames, scene ") != std::string::npos)
            return line.find("grillmoor: 1 frames, ") == 0 && line.find("(build index 0)") != std::string::npos
                       ? std::string()
                       : "the start ended elsewhere than the first frame of the first scene: " + line;
    return "the start printed no summary line";
}

// `returning`: the same data folder every start, as a player who has played before (the folder is
// made by one start beforehand); otherwise a new folder each start, as a new player's first start.
void RunStarts(benchmark::State& state, bool returning) {
    const std::string program = Program();
    const fs::path dir = fs::temp_directory_path() / ("grillmoor-startup-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path out = dir / "out.txt";
    const fs::path kept = dir / "data";
    Start first = StartOnce(program, kept, out);
    std::string wrong = first.ok ? CheckReachedFirstScene(out) : first.error;
    if (!wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        fs::remove_all(dir);
        return;
    }
    double cpu = 0;
    double faults = 0;
    int n = 0;
    for (auto _ : state) {
        const fs::path data = returning ? kept : dir / ("new" + std::to_string(n));
        const Start s = StartOnce(program, data, out);
        if (!s.ok) {
            state.SkipWithError(s.error.c_str());
            break;
        }
        state.SetIterationTime(s.wallSeconds);
        cpu += s.cpuSeconds;
        faults += static_cast<double>(s.minorFaults);
        ++n;
        if (!returning) {
            state.PauseTiming();
            fs::remove_all(data);
            state.ResumeTiming();
        }
    }
    state.counters["cpuMs"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["pageFaults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    state.counters["goalWallMs"] = GoalWallMs;
    fs::remove_all(dir);
}

void BM_StartToFirstFrame_ReturningPlayer(benchmark::State& state) { RunStarts(state, true); }
void BM_StartToFirstFrame_NewPlayer(benchmark::State& state) { RunStarts(state, false); }

// One start an iteration, many repetitions: the median is that of single starts.
BENCHMARK(BM_StartToFirstFrame_ReturningPlayer)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21)->ReportAggregatesOnly();
BENCHMARK(BM_StartToFirstFrame_NewPlayer)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21)->ReportAggregatesOnly();

}  // namespace
