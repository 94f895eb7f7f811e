// Compares the start of the program with that of a bare window of the same
// size: time to the first painted picture and peak memory, run side by side.
// Exits 1 when over the targets; a busy machine can put it there.
//   startup_bench PROBE RUNS
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
struct Run {
    double seconds;
    long maxRssKb;
};

Run runOnce(const char* probe, const char* mode)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (FILE* null = std::freopen("/dev/null", "w", stderr); !null)
            _exit(126);
        execl(probe, probe, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "probe %s failed (status %d)\n", mode, status);
        std::exit(2);
    }
    return {secs, usage.ru_maxrss};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROBE RUNS\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[2]);
    runOnce(argv[1], "bare"); // warm the caches for both
    runOnce(argv[1], "tavorix");
    std::vector<double> bareT, appT, bareM, appM;
    for (int i = 0; i < runs; ++i) {
        const Run b = runOnce(argv[1], "bare");
        const Run a = runOnce(argv[1], "tavorix");
        bareT.push_back(b.seconds);
        appT.push_back(a.seconds);
        bareM.push_back(double(b.maxRssKb));
        appM.push_back(double(a.maxRssKb));
    }
    const double tb = median(bareT), ta = median(appT);
    const double mb = median(bareM) / 1024.0, ma = median(appM) / 1024.0;
    std::printf("start to first paint: bare %.1f ms, Tavorix %.1f ms, ratio %.2f (target 1.30, aim 1.10)\n",
                tb * 1000, ta * 1000, ta / tb);
    std::printf("peak memory: bare %.1f MB, Tavorix %.1f MB, difference %.1f MB (target 15)\n", mb, ma, ma - mb);
    const bool ok = ta <= 1.3 * tb && ma - mb <= 15.0;
    std::printf("%s\n", ok ? "within targets" : "OVER TARGETS");
    return ok ? 0 : 1;
}
