// `digsite dev` as the executable runs it: the developer tools in a developer build, and in a player's
// build a refusal that says why.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "BuildSettings.h"

namespace {

struct ProcessRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

// The shell splits the arguments and its 2>&1 sends stderr into the same pipe, so a test can look
// for a message without knowing which stream carried it. The status stays -1 when popen fails or
// the shell does not exit normally, which no expected status matches.
ProcessRun RunDev(const std::string& arguments) {
    ProcessRun run;
    const std::string command = std::string(DIGSITE_EXECUTABLE) + " dev " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    // Comes after the read loop has met end of file: closing the pipe earlier would cut off a
    // child still writing. It also waits for the child, so the exit status is final.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace

TEST(DevCommands, ExistOnlyInADeveloperBuild) {
    const ProcessRun run = RunDev("combine");
    if (BuildSettings::developerBuild) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("not in this build"), std::string::npos) << run.output;
    } else {
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("the developer tools are not in this build"), std::string::npos) << run.output;
    }
}

#ifdef DIGSITE_DEVELOPER_BUILD

TEST(DevCommands, CombinePrintsCountsAndBounds) {
    const ProcessRun run = RunDev("combine Money");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("combine: Money: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" vertices, "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("combine: bounds centre ("), std::string::npos) << run.output;
    // An unknown object and an unknown tool both end with 2, the status a player's build gives for
    // its refusal, so the status alone does not tell these cases apart.
    EXPECT_EQ(RunDev("combine Nothing").status, 2);
    EXPECT_EQ(RunDev("no-such-tool").status, 2);
}

TEST(DevCommands, PenetrationDrawsTheProbesOverlaps) {
    const ProcessRun run = RunDev("penetration");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(" neighbours"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("log: ShowPenetration 'PenetrationProbe': separation "), std::string::npos)
        << run.output;
    // The colon and space before the zero make this match a count of exactly zero: ": 10
    // separations drawn" does not contain it.
    EXPECT_EQ(run.output.find(": 0 separations drawn"), std::string::npos) << run.output;
}

TEST(DevCommands, TextMaterialsLogsTheHeavyFontTexts) {
    const ProcessRun run = RunDev("text-materials");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("log: Started\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("log: Me Font ExtraBold SDF\n"), std::string::npos) << run.output;
    // The check above ends in a newline and so wants the bare material name; this one has none and
    // catches the Underlay name whatever follows it.
    EXPECT_EQ(run.output.find("log: Me Font ExtraBold SDF Underlay"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("text-materials: 'Label' \"GO\""), std::string::npos) << run.output;
}

TEST(DevCommands, NavTestWalksTheBodyToTheDestination) {
    const ProcessRun run = RunDev("nav-test --seconds 12");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("nav-test: B rebuilt it"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(path planned)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the body reached the destination"), std::string::npos) << run.output;
}

#endif
