#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>

#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "game/framework/save/Helper.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/Random.h"
#include "platform/jobs/JobSystem.h"
#include "platform/storage/KeyValueStore.h"
#include "support/GameSession.h"

using namespace GameSession;

namespace {

struct RunEnd {
    long long startFrames = 0;
    int money = 0;
    int levelCounter = 0;
    std::string saveText;
};

// A fresh autoplay run of the given length on the given number of job threads, to its written save.
RunEnd PlayOn(int threads, double seconds) {
    JobSystem::SetThreadCount(threads);
    Random::InitState(Random::defaultSeed);  // the generator is the process's: each run starts it afresh
    TempDataDir data("threads-" + std::to_string(threads));
    RunEnd end;
    {
        PlaySession session(Settings(data, true));
        EXPECT_TRUE(session.Start()) << session.error();
        end.startFrames = session.frameCount();
        RunFor(session, seconds);
        session.Close();
        end.money = session.statistics().Snapshot().money;
        end.levelCounter = session.statistics().Snapshot().levelCounter;
    }
    auto store = KeyValueStore::Open((data.path / "store.sqlite").string(), KeyValueStore::OpenMode::ReadOnly);
    if (store) end.saveText = store->GetString(SaveManager::saveKey);
    JobSystem::SetThreadCount(0);
    return end;
}

// The save text with each object's identifier replaced by its order of first appearance: identifiers
// are drawn from the system's entropy, so that a new object never takes the identifier of a saved one.
std::string WithoutGuids(const std::string& xml) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::map<std::string, int> seen;
    std::string out;
    auto last = xml.cbegin();
    for (std::sregex_iterator it(xml.begin(), xml.end(), guid), done; it != done; ++it) {
        out.append(last, (*it)[0].first);
        const auto entry = seen.emplace(it->str(), static_cast<int>(seen.size())).first;
        out += "guid-" + std::to_string(entry->second);
        last = (*it)[0].second;
    }
    out.append(last, xml.cend());
    return out;
}

}  // namespace

// Jobs (the ground's settling, the cipher's slices, the navigation tiles) must not change what happens:
// one thread and every thread play the same game to the same save.
TEST(ThreadCount, OneThreadAndAllThreadsPlayTheSameRunToTheSameSave) {
#if defined(__SANITIZE_ADDRESS__)
    // Eight game minutes take several real minutes instrumented, and the start's waits on the outside
    // services run on the wall clock, which the instrumentation slows; the plain build holds the check.
    GTEST_SKIP() << "too long under the sanitizers";
#endif
    constexpr double seconds = 4.0 * 60.0;
    const RunEnd one = PlayOn(1, seconds);
    const RunEnd all = PlayOn(0, seconds);
    EXPECT_EQ(one.startFrames, all.startFrames);
    EXPECT_GT(one.money, 0);
    EXPECT_EQ(one.money, all.money);
    EXPECT_EQ(one.levelCounter, all.levelCounter);
    ASSERT_FALSE(one.saveText.empty());
    const std::string a = WithoutGuids(Helper::Decrypt(one.saveText).value_or("one"));
    const std::string b = WithoutGuids(Helper::Decrypt(all.saveText).value_or("all"));
    if (a == b) return;
    const auto end = a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size()));
    const std::size_t at = static_cast<std::size_t>(std::mismatch(a.begin(), end, b.begin()).first - a.begin());
    const std::size_t from = at > 300 ? at - 300 : 0;
    ADD_FAILURE() << "the saves differ from character " << at << " of their XML:\none thread: ..."
                  << a.substr(from, 500) << "\nall threads: ..." << b.substr(from, 500);
}
