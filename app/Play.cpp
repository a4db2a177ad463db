#include "app/Play.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/DataDirectory.h"
#include "content/autoplay/AutoplayDriver.h"
#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "content/sdk/SdkSettingsFile.h"

namespace {

constexpr int framesPerMinute = 60 * 60;

// The q-quantile of the values (sorts them).
double Quantile(std::vector<double>& values, double q) {
    if (values.empty()) return 0.0;
    const std::size_t index =
        std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

void PrintMinute(int minute, const PlaySession& session, std::vector<double> frameMs,
                 std::vector<double> cpuMs) {
    const PlaySnapshot s = session.statistics().Snapshot();
    const double median = Quantile(frameMs, 0.5);
    const double p99 = Quantile(frameMs, 0.99);
    const double cpuP99 = Quantile(cpuMs, 0.99);
    const AutoplayDriver* driver = session.driver();
    std::printf(
        "minute %d: level %d (id %d), money %d, stack %d/%d, ingots sold %d, frame %.3f ms (p99 %.3f, cpu "
        "p99 %.3f)%s%s\n",
        minute, s.levelCounter, s.levelID, s.money, s.stackCount, s.stackCapacity,
        session.statistics().ingotsSold(), median, p99, cpuP99, driver ? ", task " : "",
        driver ? AutoplayDriver::TaskName(driver->task()) : "");
    std::fflush(stdout);
}

}  // namespace

void PrintPlayUsage() {
    std::fprintf(stderr,
                 "usage: digsite play [--minutes N] [--autoplay] [--data-dir DIR] [--content-dir DIR]\n"
                 "                    [--window] [--screenshot FILE [--screenshot-every SECONDS]]\n"
                 "                    [--sdk-settings FILE]\n");
}

bool ParsePlayArguments(int argc, char** argv, int first, PlayOptions& options, bool& help) {
    help = false;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--minutes" && i + 1 < argc) {
            char* end = nullptr;
            options.minutes = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0') {
                std::fprintf(stderr, "digsite play: --minutes needs a number, not \"%s\"\n", argv[i]);
                return false;
            }
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.window = true;
            options.screenshotPath = argv[++i];
        } else if (arg == "--screenshot-every" && i + 1 < argc) {
            char* end = nullptr;
            options.screenshotEverySeconds = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || options.screenshotEverySeconds <= 0.0) {
                std::fprintf(stderr, "digsite play: --screenshot-every needs seconds above 0, not \"%s\"\n",
                             argv[i]);
                return false;
            }
        } else if (arg == "--data-dir" && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (arg == "--content-dir" && i + 1 < argc) {
            options.contentDir = argv[++i];
        } else if (arg == "--sdk-settings" && i + 1 < argc) {
            options.sdkSettingsFile = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            help = true;
            return true;
        } else {
            std::fprintf(stderr, "digsite play: unknown argument \"%s\"\n", arg.c_str());
            return false;
        }
    }
    return true;
}

int RunPlay(const PlayOptions& options, FrameObserver* observer) {
    if (options.minutes <= 0.0 && !observer) {
        std::fprintf(stderr, "digsite play: --minutes must be above 0 without a window\n");
        return 2;
    }
    PlaySessionSettings settings;
    settings.dataDir = options.dataDir.empty() ? DefaultDataDirectory() : options.dataDir;
    settings.contentDir = options.contentDir;
    settings.autoplay = options.autoplay;
    settings.playerPresent = observer != nullptr;
    settings.sdkSettingsFile = SdkSettingsFile::ChoosePath(options.sdkSettingsFile);
    PlaySession session(settings);
    const auto duringStart = [&session, observer] { return !observer || observer->DuringStart(*session.engine()); };
    if (!session.Start(duringStart)) {
        std::fprintf(stderr, "digsite play: %s\n", session.error().c_str());
        return 1;
    }
    const PlaySnapshot start = session.statistics().Snapshot();
    std::printf("play: save in %s (%s), level %d, money %d, %s\n", session.storePath().c_str(),
                session.saveExisted() ? "loaded" : "new", start.levelCounter, start.money,
                options.autoplay ? "autoplay" : "no input");

    const long long totalFrames =
        options.minutes > 0.0 ? static_cast<long long>(options.minutes * framesPerMinute + 0.5) : -1;
    std::vector<double> minuteFrames;
    std::vector<double> minuteCpu;
    std::vector<double> allFrames;
    std::vector<double> allCpu;
    minuteFrames.reserve(framesPerMinute);
    allFrames.reserve(totalFrames > 0 ? static_cast<std::size_t>(totalFrames) : framesPerMinute);
    const auto wallStart = std::chrono::steady_clock::now();
    long long frame = 0;
    for (; totalFrames < 0 || frame < totalFrames; ++frame) {
        const double ms = session.Step();
        minuteFrames.push_back(ms);
        minuteCpu.push_back(session.lastFrameCpuMs());
        allFrames.push_back(ms);
        allCpu.push_back(session.lastFrameCpuMs());
        if (minuteFrames.size() == framesPerMinute) {
            PrintMinute(static_cast<int>((frame + 1) / framesPerMinute), session, minuteFrames, minuteCpu);
            minuteFrames.clear();
            minuteCpu.clear();
        }
        if (observer && !observer->AfterFrame(*session.engine(), ms)) {
            ++frame;
            break;
        }
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    session.Close();

    const PlayStatistics& stats = session.statistics();
    const PlaySnapshot end = stats.Snapshot();
    const double gameSeconds = static_cast<double>(frame) / 60.0;
    std::printf("summary: %.1f game minutes in %.1f s (%.0f game s per wall s)\n", gameSeconds / 60.0,
                wallSeconds, wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0);
    std::printf("summary: level %d -> %d, money %d -> %d (earned %d), truck sales %d, ingots sold %d\n",
                start.levelCounter, end.levelCounter, start.money, end.money, stats.moneyEarned(),
                stats.truckSales(), stats.ingotsSold());
    std::printf("summary: rewarded ads shown %d, failed %d; tutorials ended %d\n", stats.rewardedAdsShown(),
                stats.rewardedAdsFailed(), stats.tutorialsEnded());
    std::printf("summary: gates opened %d, buildings unlocked %d, junk fed to the shredder %d\n",
                stats.gatesOpened(), stats.buildingsUnlocked(), stats.junkFedToShredder());
    std::printf("summary: treasures sent to the museum %d, museum money collected %d\n",
                stats.treasuresSent(), stats.museumMoneyCollected());
    if (stats.firstSaleSeconds() >= 0.0)
        std::printf("summary: first truck sale at %.0f s\n", stats.firstSaleSeconds());
    if (stats.firstLevelChangeSeconds() >= 0.0)
        std::printf("summary: first level change at %.0f s\n", stats.firstLevelChangeSeconds());
    std::printf(
        "summary: frame median %.3f ms, p99 %.3f ms, max %.3f ms (cpu: median %.3f ms, p99 %.3f ms)\n",
        Quantile(allFrames, 0.5), Quantile(allFrames, 0.99), Quantile(allFrames, 1.0), Quantile(allCpu, 0.5),
        Quantile(allCpu, 0.99));
    std::printf("summary: consent dialog answered by autoplay %d time(s)\n", session.consentDialogTaps());
    std::printf("summary: saved to %s\n", session.storePath().c_str());
    return 0;
}
