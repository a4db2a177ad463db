/*
 * Turns the `play` arguments into options and runs the game from them. RunPlay settles the data
 * folder, starts a PlaySession, steps it one frame at a time and prints minute lines and a
 * summary. The run ends at a frame count or when the observer says so; the observer sees a frame
 * only after it has been stepped and measured. Order matters at the end: the autoplay driver's
 * counts are read before the session closes, the statistics and the save's fate after.
 */
#include "app/Play.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/DataDirectory.h"
#include "content/autoplay/AutoplayDriver.h"
#include "content/autoplay/FrameTimeHistogram.h"
#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "content/sdk/SdkSettingsFile.h"

namespace {

// Frames in a game minute at 60 per second. It sets both the length of a run and the moment a
// minute line is due.
constexpr int framesPerMinute = 60 * 60;

// RunPlay clears both histograms after this call, so the frame figures describe one minute, while
// ingots sold is a running count. Without a driver the task is left out of the line.
void PrintMinute(int minute, const PlaySession& session, const FrameTimeHistogram& frameMs,
                 const FrameTimeHistogram& cpuMs) {
    const PlaySnapshot s = session.statistics().Snapshot();
    const AutoplayDriver* driver = session.driver();
    std::printf(
        "minute %d: level %d (id %d), money %d, stack %d/%d, ingots sold %d, workers %d, upgrades %d/%d/%d/%d, "
        "frame %.3f ms (p99 %.3f, cpu p99 %.3f)%s%s, power-ups %s\n",
        minute, s.levelCounter, s.levelID, s.money, s.stackCount, s.stackCapacity,
        session.statistics().ingotsSold(), s.workers, s.playerUpgradeLevels[0], s.playerUpgradeLevels[1],
        s.playerUpgradeLevels[2], s.playerUpgradeLevels[3], frameMs.Quantile(0.5), frameMs.Quantile(0.99),
        cpuMs.Quantile(0.99), driver ? ", task " : "",
        driver ? AutoplayDriver::TaskName(driver->task()) : "", OfferAnswers::RunningPowerUpsText().c_str());
    // Output to a pipe or file is usually buffered in blocks; flushing lets a reader follow a long
    // run minute by minute.
    std::fflush(stdout);
}

// How the start line names the save it found.
std::string SaveStartText(const PlaySession& session) {
    switch (session.loadOutcome()) {
        case SaveManager::LoadOutcome::Loaded:
            return "loaded";
        case SaveManager::LoadOutcome::LoadedWithSkippedParts:
            return "loaded with unreadable parts skipped; the stored save is kept under " +
                   session.keptAsideUnder();
        case SaveManager::LoadOutcome::Unreadable:
            // With no name to show, nothing was put aside, and the line tells of an empty save
            // instead of an unreadable one.
            return session.keptAsideUnder().empty()
                       ? "new game; the stored save was empty"
                       : "new game; the stored save could not be read and is kept under " +
                             session.keptAsideUnder();
        default:
            return "new";
    }
}

}  // namespace

void PrintPlayUsage() {
    std::fprintf(stderr,
                 "usage: digsite play [--minutes N] [--autoplay] [--data-dir DIR] [--content-dir DIR]\n"
                 "                    [--window] [--screenshot FILE [--screenshot-every SECONDS]]\n"
                 "                    [--sdk-settings FILE] [--verbose]\n"
                 "  --minutes N   game minutes to play, above 0 and at most %.0f (a week)\n"
                 "  --verbose     also print the game's developer log lines\n",
                 PlayOptions::maxMinutes);
}

// Writes into options while reading, so after a failure some fields may already be changed, and a
// repeated option keeps its last value. --help ends the parsing at once: what follows it is not
// checked.
bool ParsePlayArguments(int argc, char** argv, int first, PlayOptions& options, bool& help) {
    help = false;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option whose branch below reads argv[++i] must be named here. Otherwise, as the last
        // argument, it would read argv[argc], which is a null pointer.
        const bool takesValue = arg == "--minutes" || arg == "--screenshot" || arg == "--screenshot-every" ||
                                arg == "--data-dir" ||
                                arg == "--content-dir" || arg == "--sdk-settings";
        if (takesValue && i + 1 >= argc) {
            std::fprintf(stderr, "digsite play: %s needs a value\n", arg.c_str());
            return false;
        }
        if (arg == "--minutes") {
            char* end = nullptr;
            options.minutes = std::strtod(argv[++i], &end);
            // Three different mistakes: end == argv[i] means no number at all, a character left at
            // end means trailing text as in "5x", and isfinite turns down "inf" and "nan", which
            // strtod accepts.
            if (end == argv[i] || *end != '\0' || !std::isfinite(options.minutes)) {
                std::fprintf(stderr, "digsite play: --minutes needs a finite number, not \"%s\"\n", argv[i]);
                return false;
            }
            // Only the upper bound is checked here. Zero and negative values pass, because they
            // mean an open-ended run when there is an observer; RunPlay refuses them when there is
            // none.
            if (options.minutes > PlayOptions::maxMinutes) {
                std::fprintf(stderr,
                             "digsite play: --minutes is at most %.0f (a week of game time), not %s\n",
                             PlayOptions::maxMinutes, argv[i]);
                return false;
            }
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--screenshot") {
            // The picture is read from a window, so asking for one implies --window.
            options.window = true;
            options.screenshotPath = argv[++i];
        } else if (arg == "--screenshot-every") {
            char* end = nullptr;
            options.screenshotEverySeconds = std::strtod(argv[++i], &end);
            // Unlike --minutes, zero is refused here: in the options 0 already stands for no
            // numbered shots.
            if (end == argv[i] || *end != '\0' || !std::isfinite(options.screenshotEverySeconds) ||
                options.screenshotEverySeconds <= 0.0) {
                std::fprintf(stderr, "digsite play: --screenshot-every needs seconds above 0, not \"%s\"\n",
                             argv[i]);
                return false;
            }
        } else if (arg == "--data-dir") {
            options.dataDir = argv[++i];
        } else if (arg == "--content-dir") {
            options.contentDir = argv[++i];
        } else if (arg == "--sdk-settings") {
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
    // Without a frame limit only an observer can end the loop, so a run with neither would go on
    // forever.
    if (options.minutes <= 0.0 && !observer) {
        std::fprintf(stderr, "digsite play: --minutes must be above 0 without a window\n");
        return 2;
    }
    PlaySessionSettings settings;
    settings.dataDir = options.dataDir;
    // The per-user folder is looked up only when none was given, so an explicit --data-dir works
    // even where no default can be found.
    if (settings.dataDir.empty()) {
        std::string error;
        const std::optional<std::string> folder = DefaultDataDirectory(error);
        if (!folder) {
            std::fprintf(stderr, "digsite play: %s\n", error.c_str());
            return 1;
        }
        settings.dataDir = *folder;
    }
    settings.contentDir = options.contentDir;
    settings.autoplay = options.autoplay;
    // A run counts as having a player exactly when something observes it; headless runs, with or
    // without autoplay, do not.
    settings.playerPresent = observer != nullptr;
    settings.sdkSettingsFile = SdkSettingsFile::ChoosePath(options.sdkSettingsFile);
    PlaySession session(settings);
    // Holds the session by reference and asks for its engine at the time of the call, since the
    // lambda is made before Start(). Without an observer the start is never stopped from here.
    const auto duringStart = [&session, observer] { return !observer || observer->DuringStart(*session.engine()); };
    if (!session.Start(duringStart)) {
        std::fprintf(stderr, "digsite play: %s\n", session.error().c_str());
        return 1;
    }
    // Taken after the save is loaded and before the first frame of play, so the summary's "a -> b"
    // figures show what this run changed.
    const PlaySnapshot start = session.statistics().Snapshot();
    std::printf("play: save in %s (%s), level %d, money %d, %s\n", session.storePath().c_str(),
                SaveStartText(session).c_str(), start.levelCounter, start.money,
                options.autoplay ? "autoplay" : "no input");

    // Adding 0.5 rounds to the nearest frame: 1.5 minutes give 5400. The longest run allowed,
    // 10080 minutes, is 36288000 frames. A total of -1 means no limit.
    const long long totalFrames =
        options.minutes > 0.0 ? static_cast<long long>(options.minutes * framesPerMinute + 0.5) : -1;
    // Bounded whatever the run's length: histograms, not every frame.
    FrameTimeHistogram minuteFrames;
    // The minute pair is emptied after every minute line; the all pair keeps the whole run for the
    // summary.
    FrameTimeHistogram minuteCpu;
    FrameTimeHistogram allFrames;
    FrameTimeHistogram allCpu;
    const auto wallStart = std::chrono::steady_clock::now();
    // Lives outside the loop because its final value is the number of frames played, from which
    // the summary gets the game time.
    long long frame = 0;
    for (; totalFrames < 0 || frame < totalFrames; ++frame) {
        const double ms = session.Step();
        minuteFrames.Add(ms);
        minuteCpu.Add(session.lastFrameCpuMs());
        allFrames.Add(ms);
        allCpu.Add(session.lastFrameCpuMs());
        // Each frame adds one entry, so the count meets the limit exactly. At frame 7199 the
        // second minute is full and (7199 + 1) / 3600 prints 2. A part of a minute at the end gets
        // no line of its own.
        if (minuteFrames.Count() == framesPerMinute) {
            PrintMinute(static_cast<int>((frame + 1) / framesPerMinute), session, minuteFrames, minuteCpu);
            minuteFrames.Clear();
            minuteCpu.Clear();
        }
        // The minute line comes first, so it is printed even when the observer ends the run on
        // that very frame.
        if (observer && !observer->AfterFrame(*session.engine(), ms)) {
            // break skips the loop's own increment, yet this frame was played. Without this, a run
            // stopped after 600 frames would be reported as 599.
            ++frame;
            break;
        }
    }
    // Covers the loop alone: drawing and pacing done by the observer are included, starting and
    // closing the session are not.
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The driver goes with the session: its counts are read first.
    const AutoplayDriver* driver = session.driver();
    const int offersShown = driver ? driver->offers().offersShown() : 0;
    const int offersAccepted = driver ? driver->offers().offersAccepted() : 0;
    const int offersDeclined = driver ? driver->offers().offersDeclined() : 0;
    session.Close();

    const PlayStatistics& stats = session.statistics();
    const PlaySnapshot end = stats.Snapshot();
    // 18000 frames are 300 game seconds, printed as 5.0 minutes; if they took 2 s of wall time,
    // the speed shown is 150.
    const double gameSeconds = static_cast<double>(frame) / 60.0;
    std::printf("summary: %.1f game minutes in %.1f s (%.0f game s per wall s)\n", gameSeconds / 60.0,
                wallSeconds, wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0);
    std::printf("summary: level %d -> %d, money %d -> %d (earned %d), truck sales %d, ingots sold %d\n",
                start.levelCounter, end.levelCounter, start.money, end.money, stats.moneyEarned(),
                stats.truckSales(), stats.ingotsSold());
    std::printf("summary: rewarded ads shown %d, failed %d; tutorials ended %d\n", stats.rewardedAdsShown(),
                stats.rewardedAdsFailed(), stats.tutorialsEnded());
    std::printf("summary: tutorial steps shown %d, tutorials completed %d -> %d\n", stats.tutorialStepsShown(),
                start.tutorialsCompleted, end.tutorialsCompleted);
    std::printf("summary: skin offers %d, dynamite blasts %d\n", stats.skinOffersShown(), stats.dynamiteBlasts());
    std::printf("summary: gates opened %d, buildings unlocked %d, junk fed to the shredder %d\n",
                stats.gatesOpened(), stats.buildingsUnlocked(), stats.junkFedToShredder());
    std::printf("summary: upgrades bought %d, money spent %d\n", stats.upgradesBought(), stats.moneySpent());
    std::printf("summary: workers hired %d\n", end.workers);
    std::printf("summary: treasures sent to the museum %d, museum money collected %d\n",
                stats.treasuresSent(), stats.museumMoneyCollected());
    if (options.autoplay)
        std::printf("summary: offers shown %d, accepted %d, declined %d\n", offersShown, offersAccepted,
                    offersDeclined);
    // A negative time stands for something that did not happen in this run, and its line is left
    // out.
    if (stats.firstSaleSeconds() >= 0.0)
        std::printf("summary: first truck sale at %.0f s\n", stats.firstSaleSeconds());
    if (stats.firstLevelChangeSeconds() >= 0.0)
        std::printf("summary: first level change at %.0f s\n", stats.firstLevelChangeSeconds());
    std::printf(
        "summary: frame median %.3f ms, p99 %.3f ms, max %.3f ms (cpu: median %.3f ms, p99 %.3f ms)\n",
        allFrames.Quantile(0.5), allFrames.Quantile(0.99), allFrames.Max(), allCpu.Quantile(0.5),
        allCpu.Quantile(0.99));
    std::printf("summary: frames over 5 ms: %lld (cpu: %lld)\n", session.slowFrames(), session.slowCpuFrames());
    std::printf("summary: consent dialog answered by autoplay %d time(s)\n", session.consentDialogTaps());
    // Asked after Close(), so the answer covers the finished session. An empty reason means
    // nothing is left unsaved; otherwise the run returns 1 although it played to its end and
    // printed its figures.
    if (const std::string unsaved = session.unsavedReason(); !unsaved.empty()) {
        std::printf("summary: the progress since the last completed save is not stored: %s\n",
                    unsaved.c_str());
        return 1;
    }
    std::printf("summary: saved to %s\n", session.storePath().c_str());
    return 0;
}
