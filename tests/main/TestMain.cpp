// The test programs' main. With --each-in-child the program starts once and runs every test its
// filter selects in a child forked from that start: each test still begins from the state of a fresh
// process (the game keeps global static state), without paying each time the start of a large
// sanitized program, which costs more than most tests. --shard=I/K runs only every K-th of the selected
// tests, starting at the I-th, so that a large suite can be spread over K ctest entries. --list-suites
// prints "<suite> <tests>" lines for the build's test registration.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// gtest's filter patterns: '*' any run, '?' any one character.
bool Glob(const char* p, const char* s) {
    if (*p == '\0') return *s == '\0';
    if (*p == '*') return Glob(p + 1, s) || (*s && Glob(p, s + 1));
    return *s && (*p == '?' || *p == *s) && Glob(p + 1, s + 1);
}

bool AnyPattern(std::string_view patterns, const std::string& name) {
    while (true) {
        const size_t end = patterns.find(':');
        if (Glob(std::string(patterns.substr(0, end)).c_str(), name.c_str())) return true;
        if (end == std::string_view::npos) return false;
        patterns.remove_prefix(end + 1);
    }
}

// "positive[:positive...][-negative[:negative...]]", as --gtest_filter reads it.
bool Selected(const std::string& filter, const std::string& name) {
    const size_t dash = filter.find('-');
    const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
    if (!AnyPattern(positive.empty() ? "*" : positive, name)) return false;
    return dash == std::string::npos || !AnyPattern(std::string_view(filter).substr(dash + 1), name);
}

bool Disabled(const char* name) { return std::strncmp(name, "DISABLED_", 9) == 0; }

// Threads do not survive a fork; a program that started one runs its tests by starting itself.
bool SingleThreaded() {
    std::error_code ec;
    int threads = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        ++threads;
    return !ec && threads == 1;
}

int RunInChild(const std::string& name, unsigned timeoutSeconds, bool fork) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return -1;
    }
    if (child == 0) {
        // A hung test ends by the alarm's signal instead of holding up the rest.
        ::alarm(timeoutSeconds);
        if (!fork) {
            const std::string filter = "--gtest_filter=" + name;
            ::execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        GTEST_FLAG_SET(filter, name);
        std::exit(RUN_ALL_TESTS());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    bool each = false, suites = false;
    unsigned timeout = 300;
    int shard = 0, shards = 1;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--each-in-child") each = true;
        else if (arg == "--list-suites") suites = true;
        else if (arg.rfind("--each-timeout=", 0) == 0) timeout = static_cast<unsigned>(std::atoi(argv[i] + 15));
        else if (arg.rfind("--shard=", 0) == 0) {
            if (std::sscanf(argv[i] + 8, "%d/%d", &shard, &shards) != 2 || shards < 1 || shard < 0 || shard >= shards) {
                std::fprintf(stderr, "bad %s: expected --shard=I/K with 0 <= I < K\n", argv[i]);
                return 2;
            }
        }
        else argv[kept++] = argv[i];
    }
    argc = kept;
    testing::InitGoogleTest(&argc, argv);
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (suites) {
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *unit.GetTestSuite(i);
            int count = 0;
            for (int j = 0; j < suite.total_test_count(); ++j)
                if (!Disabled(suite.GetTestInfo(j)->name())) ++count;
            if (count && !Disabled(suite.name())) std::printf("%s %d\n", suite.name(), count);
        }
        return 0;
    }
    if (!each || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const std::string filter = GTEST_FLAG_GET(filter);
    const bool fork = SingleThreaded();
    std::vector<std::string> failed;
    int ran = 0, selected = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& info = *suite.GetTestInfo(j);
            const std::string name = std::string(suite.name()) + "." + info.name();
            if (!Selected(filter, name)) continue;
            if ((Disabled(suite.name()) || Disabled(info.name())) && !GTEST_FLAG_GET(also_run_disabled_tests)) continue;
            if (selected++ % shards != shard) continue;
            ++ran;
            const int status = RunInChild(name, timeout, fork);
            if (status < 0) failed.push_back(name + " (not started)");
            else if (WIFSIGNALED(status))
                failed.push_back(name + " (" + (WTERMSIG(status) == SIGALRM ? std::string("timed out")
                                                                             : "signal " + std::to_string(WTERMSIG(status))) + ")");
            else if (WEXITSTATUS(status) != 0) failed.push_back(name);
        }
    }
    std::printf("%d tests, each in a process of its own: %zu failed\n", ran, failed.size());
    for (const std::string& name : failed) std::printf("  FAILED %s\n", name.c_str());
    return failed.empty() && ran > 0 ? 0 : 1;
}
