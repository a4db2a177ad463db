/*
 * Checks the play command in two ways. Argument parsing and the refused-write case run inside the
 * test process, where a frame observer, a log capture and captured streams can reach them. The
 * other cases start the built executable as a child process and judge it by its exit status and
 * its merged output. Cases that need a data folder make a temporary one, so no state passes from
 * one test to the next, though some tests start several runs on one folder on purpose.
 */
#include "app/Play.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

// Owns a fresh folder for one test and deletes it with its contents at scope end. Declare it
// before anything that holds files inside it: locals are destroyed in reverse order, so those
// files are closed before the folder goes.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "digsite-play-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the writable buffer of a
        // local string rather than a literal.
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string str() const { return path.string(); }
};

// Locks the store file from another connection once the game has run a while, as another program
// would, so every later write is refused; ends the run a few frames later.
class LockingObserver final : public FrameObserver {
public:
    explicit LockingObserver(std::string storePath) : storePath(std::move(storePath)) {}
    // The handle is still null when the run ended before the locking frame. Otherwise the rollback
    // drops the exclusive lock before the connection closes.
    ~LockingObserver() override {
        if (!locker) return;
        sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(locker);
    }
    // Returning false ends the run. With lockAt at 30, frames 1 to 29 run unhindered, frame 30
    // takes the lock, and frame 35 is the first to return false, since 35 < 35 does not hold.
    bool AfterFrame(Engine&, double) override {
        ++frames;
        if (frames == lockAt) {
            EXPECT_EQ(sqlite3_open(storePath.c_str(), &locker), SQLITE_OK);
            // EXCLUSIVE takes the lock at once; a plain BEGIN is deferred and would block nobody
            // until this connection read or wrote.
            EXPECT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        return frames < lockAt + 5;
    }

private:
    static constexpr int lockAt = 30;
    std::string storePath;
    sqlite3* locker = nullptr;
    int frames = 0;
};

struct ProcessRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

// Takes everything after the program name, so a test can pass a subcommand or start straight with
// options. Reads to end of file before waiting, and leaves the status at -1 if the shell cannot be
// started or does not exit normally.
ProcessRun RunExecutable(const std::string& arguments) {
    ProcessRun run;
    const std::string command = std::string(DIGSITE_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace

TEST(Play, RefusedWritesEndTheRunWithAnErrorAndNeverSaySaved) {
    TempFolder data;
    PlayOptions options;
    options.minutes = 0.0;  // the observer ends the run
    options.dataDir = data.str();
    options.autoplay = true;
    LockingObserver observer((data.path / "store.sqlite").string());
    // Must exist before RunPlay starts, as the refused save is logged during the run.
    LogCapture log;
    ::testing::internal::CaptureStdout();
    const int status = RunPlay(options, &observer);
    const std::string output = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("summary: the progress since the last completed save is not stored: "),
              std::string::npos)
        << output;
    // The summary has to pass on the database's own reason; SQLite words it as "database is
    // locked".
    EXPECT_NE(output.find("locked"), std::string::npos) << output;
    EXPECT_EQ(output.find("saved to"), std::string::npos) << output;
    EXPECT_GE(log.CountContaining("Save not written: "), 1);
}

TEST(Play, ArgumentsOutOfRangeOrWithoutTheirValueAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
        const char* message;
    };
    // The limit is inclusive: 7 × 24 × 60 = 10080 passes and 10081 does not. "1e400" is written as
    // a number but exceeds the range of a double, so it is refused like "inf".
    const Case cases[] = {
        {{"--minutes", "3"}, true, ""},
        {{"--minutes", "10080"}, true, ""},
        {{"--minutes", "10081"}, false, "--minutes is at most 10080 (a week of game time)"},
        {{"--minutes", "inf"}, false, "--minutes needs a finite number"},
        {{"--minutes", "nan"}, false, "--minutes needs a finite number"},
        {{"--minutes", "1e400"}, false, "--minutes needs a finite number"},
        {{"--minutes", "three"}, false, "--minutes needs a finite number"},
        {{"--data-dir"}, false, "--data-dir needs a value"},
        {{"--autoplay", "--minutes"}, false, "--minutes needs a value"},
        {{"--screenshot"}, false, "--screenshot needs a value"},
        {{"--verbose"}, true, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"digsite", "play"};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of words, so words must be complete before this loop;
        // a later insert could move the strings and leave argv dangling.
        for (std::string& word : words) argv.push_back(word.data());
        PlayOptions options;
        bool help = false;
        ::testing::internal::CaptureStderr();
        const bool accepted =
            ParsePlayArguments(static_cast<int>(argv.size()), argv.data(), 2, options, help);
        const std::string error = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(accepted, c.accepted) << words.back();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Two games on one data folder: the second stops at once, names the folder and changes nothing.
TEST(Play, SecondGameOnTheSameDataFolderStopsAtOnce) {
    TempFolder data;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        // The child keeps only the write end, now doubled as its stdout and stderr.
        close(output[0]);
        execl(DIGSITE_EXECUTABLE, DIGSITE_EXECUTABLE, "play", "--autoplay", "--minutes", "10080",
              "--data-dir", data.str().c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers or flushing
        // the buffers copied from the test process.
        _exit(127);
    }
    // Without this the parent would itself hold a write end, and fgets would never see end of file
    // if the first game died early.
    close(output[1]);
    FILE* running = fdopen(output[0], "r");
    // Its first line comes once the game scene runs, long after the folder was locked.
    std::array<char, 4096> line{};
    std::string seen;
    // Stops at the awaited line or at end of file, so a first game that fails to start shows up in
    // the assertion below with all it printed.
    while (seen.find("play: save in") == std::string::npos && std::fgets(line.data(), line.size(), running))
        seen += line.data();
    ASSERT_NE(seen.find("play: save in"), std::string::npos) << seen;
    const auto before = fs::directory_iterator(data.path);
    std::vector<std::string> filesBefore;
    for (const auto& entry : before) filesBefore.push_back(entry.path().filename().string());

    // Both ways of starting are tried, without a subcommand and with play, as each has to respect
    // the folder's lock.
    for (const std::string& second :
         {"--data-dir " + data.str(), "play --minutes 1 --data-dir " + data.str()}) {
        const ProcessRun run = RunExecutable(second);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("the data folder " + data.str() + " is in use by another digsite"),
                  std::string::npos)
            << run.output;
    }
    std::vector<std::string> filesAfter;
    for (const auto& entry : fs::directory_iterator(data.path))
        filesAfter.push_back(entry.path().filename().string());
    // The running game's own save may hold its rollback journal for a moment at either look.
    for (std::vector<std::string>* files : {&filesBefore, &filesAfter})
        std::erase_if(*files, [](const std::string& name) { return name.ends_with("-journal"); });
    // Directory iteration has no fixed order, so both lists are sorted before they are compared.
    std::sort(filesBefore.begin(), filesBefore.end());
    std::sort(filesAfter.begin(), filesAfter.end());
    EXPECT_EQ(filesAfter, filesBefore);

    kill(first, SIGTERM);
    int raw = 0;
    // Returns once the first game has really ended; the system has then released its file locks,
    // which the next start depends on.
    waitpid(first, &raw, 0);
    std::fclose(running);

    // With the first gone, however it ended, the folder is free again.
    const ProcessRun after = RunExecutable("--data-dir " + data.str());
    EXPECT_EQ(after.status, 0) << after.output;
    EXPECT_NE(after.output.find("(loaded)"), std::string::npos) << after.output;
}

TEST(Play, DefaultDataFolderWithoutHomeOrCurrentFolderIsAClearError) {
    TempFolder data;
    const fs::path gone = data.path / "gone";
    fs::create_directories(gone);
    // A shell that enters a folder, removes it and starts the game from there with no HOME.
    const std::string command = "cd " + gone.string() + " && rmdir " + gone.string() +
                                " && env -u HOME -u XDG_DATA_HOME " + DIGSITE_EXECUTABLE + " 2>&1";
    // The cd happens in the child shell, so the test's own current folder stays as it was.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << output;
    // A failing cd or rmdir would also give a non-zero status; this message shows that the game
    // itself refused.
    EXPECT_NE(output.find("no data folder: HOME is not set and the current folder cannot be read"),
              std::string::npos)
        << output;
}

// The console carries warnings, errors and the game's own lines; developer lines only when asked.
TEST(Play, DeveloperLogLinesReachTheConsoleOnlyWithVerbose) {
    TempFolder quiet;
    const ProcessRun plain = RunExecutable("--data-dir " + quiet.str());
    EXPECT_EQ(plain.status, 0) << plain.output;
    EXPECT_NE(plain.output.find("first run, new record written"), std::string::npos) << plain.output;
    EXPECT_EQ(plain.output.find("[info]"), std::string::npos) << plain.output;

    // A second empty folder is needed because the expected line is about finding no save, and the
    // first run has already written a record in the other one.
    TempFolder loud;
    const ProcessRun verbose = RunExecutable("--verbose --data-dir " + loud.str());
    EXPECT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("[info] No save file found, creating a new one!"), std::string::npos)
        << verbose.output;

    // 0.2 minutes is 12 seconds of game time, played on the record the plain run left behind.
    const ProcessRun play = RunExecutable("play --autoplay --minutes 0.2 --data-dir " + quiet.str());
    EXPECT_EQ(play.status, 0) << play.output;
    EXPECT_EQ(play.output.find("[info]"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("summary: saved to"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("summary: frames over 5 ms: "), std::string::npos) << play.output;
}

// A save that cannot be read is not "loaded": the start says it began a new game and where the old one is.
TEST(Play, UnreadableSaveIsNamedAsANewGameAndWhereItIsKept) {
    TempFolder data;
    {
        // This store lives in its own block so that it is gone before the executable opens the
        // same file.
        auto store = KeyValueStore::Open((data.path / "store.sqlite").string());
        ASSERT_NE(store, nullptr);
        store->SetString("save", "not a save at all");
        ASSERT_TRUE(store->Save());
    }
    const ProcessRun run = RunExecutable("--data-dir " + data.str());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(new game; the stored save could not be read and is kept under save_unreadable)"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("(loaded)"), std::string::npos) << run.output;
    auto store = KeyValueStore::Open((data.path / "store.sqlite").string());
    ASSERT_NE(store, nullptr);
    // The unreadable text has to survive unchanged under the new key, even though a new game has
    // begun.
    EXPECT_EQ(store->GetString("save_unreadable"), "not a save at all");
}
