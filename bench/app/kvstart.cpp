// Measures the program's start as a user sees it: from exec to the main
// window (742 pixels wide) and then the login over it (278 pixels wide)
// being mapped on the X server, the resident memory 3 s later, and the CPU
// it uses over the next 10 idle seconds. Each run gets a fresh application
// folder. Prints every run and the medians; the start counts until the login
// appears, or until the main window when no login follows within 2 s.
//
// Then it logs in as a user would (xdotool types the name and the password,
// then Return) and measures the home page: the time from Return until the
// login window is gone (the home page is ready by then) and until the
// program goes quiet, the CPU time it took and the resident memory after.
// The times include starting xdotool for the Return, a few milliseconds.
//
// The folders Pomocnik and Manual beside the program are copied with it, as
// an installation has them; a settings file given as the third argument is
// put beside each copy (for example one that shows the assistant).
//
// Usage: kvstart <path to kvelbor> [runs] [KV2004.ini]     (DISPLAY must name an X server)

constexpr const char* kPouziti = "usage: kvstart <path to kvelbor> [runs] [KV2004.ini]\n"
                                 "Starts the program `runs` times (default 5) on the X server of DISPLAY, each\n"
                                 "in a fresh folder: time to the main window and the login, resident memory and\n"
                                 "idle CPU at the login; then logs in with xdotool and measures the home page.\n"
                                 "bench/app/startup.sh runs it under an Xvfb of its own.\n";

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSirkaHlavnihoOkna = 742;
constexpr int kSirkaPrihlaseni = 278;

long rssKiB(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string radek;
    while (std::getline(f, radek)) {
        if (radek.rfind("VmRSS:", 0) == 0)
            return std::strtol(radek.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// utime + stime in clock ticks
long cpuTicks(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string obsah((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto konec = obsah.rfind(')'); // the command name may hold blanks
    if (konec == std::string::npos)
        return -1;
    std::istringstream s(obsah.substr(konec + 2));
    std::string pole;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15; ++i) {
        s >> pole;
        if (i == 14)
            utime = std::atol(pole.c_str());
        if (i == 15)
            stime = std::atol(pole.c_str());
    }
    return utime + stime;
}

// CPU time of every thread of the process in nanoseconds, finer than the clock ticks of /proc/PID/stat.
long long cpuNs(pid_t pid)
{
    long long soucet = 0;
    std::error_code chyba;
    for (const auto& vlakno : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", chyba)) {
        std::ifstream f(vlakno.path() / "schedstat");
        long long ns = 0;
        if (f >> ns)
            soucet += ns;
    }
    return soucet;
}

// Waits until the process has used no CPU for `klid`, at most `nejdele`; returns when it last ran.
Clock::time_point pockejNaKlid(pid_t pid, std::chrono::milliseconds klid, std::chrono::seconds nejdele)
{
    const auto konec = Clock::now() + nejdele;
    long long posledni = cpuNs(pid);
    auto naposledy = Clock::now();
    while (Clock::now() < konec && Clock::now() - naposledy < klid) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const long long ted = cpuNs(pid);
        if (ted != posledni) {
            posledni = ted;
            naposledy = Clock::now();
        }
    }
    return naposledy;
}

bool xdotool(std::vector<std::string> args, bool cekat = true)
{
    args.insert(args.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    if (!cekat)
        return true;
    int stav = 0;
    waitpid(pid, &stav, 0);
    return WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
}

struct Beh
{
    double hlavniMs = -1; // main window mapped
    double startMs = -1;  // login mapped, or the main window without one
    double rssMiB = -1;
    double cpuProcent = -1;
    double domovMs = -1; // Return to the login window gone
    double klidMs = -1;  // Return to the last CPU the login caused
    double domovCpuMs = -1;
    double domovRssMiB = -1;
};

Beh jedenBeh(const std::string& program, const std::string& nastaveni)
{
    Beh beh;
    char sablona[] = "/tmp/kvstart.XXXXXX";
    const char* slozka = mkdtemp(sablona);
    if (!slozka)
        return beh;
    const fs::path kopie = fs::path(slozka) / "kvelbor";
    fs::copy_file(program, kopie);
    for (const char* data : {"Pomocnik", "Manual"}) {
        const fs::path zdroj = fs::path(program).parent_path() / data;
        if (fs::is_directory(zdroj))
            fs::copy(zdroj, fs::path(slozka) / data, fs::copy_options::recursive);
    }
    if (!nastaveni.empty())
        fs::copy_file(nastaveni, fs::path(slozka) / "KV2004.ini");

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "kvstart: no X server on DISPLAY\n");
        std::exit(2);
    }
    xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, obrazovka->root, XCB_CW_EVENT_MASK, &maska);
    xcb_flush(x);

    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(slozka) != 0)
            _exit(127);
        // Qt's notes about the session would mix with the figures.
        if (FILE* nic = std::freopen("/dev/null", "w", stderr); !nic)
            _exit(127);
        execl(kopie.c_str(), "kvelbor", static_cast<char*>(nullptr));
        _exit(127);
    }

    auto limit = t0 + std::chrono::seconds(20);
    xcb_window_t prihlaseni = 0;
    pollfd pfd{xcb_get_file_descriptor(x), POLLIN, 0};
    // The two windows may be mapped in either order; the start ends with the later.
    double prihlaseniMs = -1;
    while ((beh.hlavniMs < 0 || prihlaseniMs < 0) && Clock::now() < limit) {
        xcb_generic_event_t* u;
        while ((u = xcb_poll_for_event(x))) {
            if ((u->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(u);
                xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, m->window), nullptr);
                const double ted = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (g && g->width == kSirkaHlavnihoOkna && beh.hlavniMs < 0) {
                    beh.hlavniMs = ted;
                    if (prihlaseniMs < 0)
                        limit = Clock::now() + std::chrono::seconds(2);
                } else if (g && g->width == kSirkaPrihlaseni && prihlaseniMs < 0) {
                    prihlaseniMs = ted;
                    prihlaseni = m->window;
                }
                std::free(g);
            }
            std::free(u);
        }
        if (beh.hlavniMs < 0 || prihlaseniMs < 0)
            poll(&pfd, 1, 100);
    }
    if (beh.hlavniMs >= 0)
        beh.startMs = std::max(beh.hlavniMs, prihlaseniMs);

    if (beh.startMs >= 0) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        beh.rssMiB = rssKiB(pid) / 1024.0;
        const long c0 = cpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const long c1 = cpuTicks(pid);
        beh.cpuProcent = 100.0 * double(c1 - c0) / double(sysconf(_SC_CLK_TCK)) / 10.0;
    }
    if (prihlaseni != 0) {
        // Without a window manager the keys go to the window under the
        // pointer; give the login the focus as a click would.
        xdotool({"windowfocus", "--sync", std::to_string(prihlaseni)});
        // The name and the password first; Return alone is measured.
        xdotool({"type", "--delay", "20", "administr"});
        xdotool({"key", "aacute"});
        xdotool({"type", "--delay", "20", "tor"});
        xdotool({"key", "Tab"});
        xdotool({"type", "--delay", "20", "kvelbor"});
        pockejNaKlid(pid, std::chrono::milliseconds(300), std::chrono::seconds(5));
        const long long cpu0 = cpuNs(pid);
        while (xcb_generic_event_t* u = xcb_poll_for_event(x)) // what came before Return
            std::free(u);
        const auto enter = Clock::now();
        xdotool({"key", "Return"}, false);
        const auto mez = enter + std::chrono::seconds(30);
        while (beh.domovMs < 0 && Clock::now() < mez) {
            xcb_generic_event_t* u;
            while ((u = xcb_poll_for_event(x))) {
                if ((u->response_type & 0x7f) == XCB_UNMAP_NOTIFY &&
                    reinterpret_cast<xcb_unmap_notify_event_t*>(u)->window == prihlaseni)
                    beh.domovMs = std::chrono::duration<double, std::milli>(Clock::now() - enter).count();
                std::free(u);
            }
            if (beh.domovMs < 0)
                poll(&pfd, 1, 5);
        }
        if (beh.domovMs >= 0) {
            const auto klid = pockejNaKlid(pid, std::chrono::milliseconds(500), std::chrono::seconds(30));
            beh.klidMs = std::chrono::duration<double, std::milli>(klid - enter).count();
            beh.domovCpuMs = double(cpuNs(pid) - cpu0) / 1e6;
            beh.domovRssMiB = rssKiB(pid) / 1024.0;
        }
    }
    xcb_disconnect(x);
    kill(pid, SIGTERM);
    int stav = 0;
    waitpid(pid, &stav, 0);
    fs::remove_all(slozka);
    return beh;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? -1 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kPouziti, stdout);
            return 0;
        }
    }
    if (argc < 2) {
        std::fputs(kPouziti, stderr);
        return 2;
    }
    const int behu = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string nastaveni = argc > 3 ? fs::absolute(argv[3]).string() : std::string();
    std::vector<double> casy, pameti, cpu, domov, klid, domovCpu, domovPamet;
    for (int i = 0; i < behu; ++i) {
        const Beh b = jedenBeh(argv[1], nastaveni);
        if (b.startMs < 0) {
            std::fprintf(stderr, "run %d: the main window did not appear\n", i + 1);
            return 1;
        }
        std::printf("run %d: main window %.0f ms, login %.0f ms, resident %.1f MiB, idle CPU %.2f %%\n", i + 1,
                    b.hlavniMs, b.startMs, b.rssMiB, b.cpuProcent);
        if (b.domovMs >= 0)
            std::printf("       home page: login gone %.0f ms, quiet %.0f ms, CPU %.0f ms, resident %.1f MiB\n",
                        b.domovMs, b.klidMs, b.domovCpuMs, b.domovRssMiB);
        else
            std::printf("       home page: the login did not go (no xdotool, or the password was refused)\n");
        std::fflush(stdout);
        casy.push_back(b.startMs);
        pameti.push_back(b.rssMiB);
        cpu.push_back(b.cpuProcent);
        if (b.domovMs >= 0) {
            domov.push_back(b.domovMs);
            klid.push_back(b.klidMs);
            domovCpu.push_back(b.domovCpuMs);
            domovPamet.push_back(b.domovRssMiB);
        }
    }
    std::printf("median of %d: start %.0f ms, resident %.1f MiB, idle CPU %.2f %%\n", behu, median(casy),
                median(pameti), median(cpu));
    if (!domov.empty())
        std::printf("median of %zu: home page after Return %.0f ms (quiet after %.0f ms), CPU %.0f ms, resident "
                    "%.1f MiB\n",
                    domov.size(), median(domov), median(klid), median(domovCpu), median(domovPamet));
    std::printf("targets:      start < 200 ms, resident < 50 MiB, idle CPU 0.0 %%\n");
    return 0;
}
