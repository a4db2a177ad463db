/*
 * Chooses the level to play from the configured order and the progress held in an
 * ILevelOrderStore. CheckLevelChangesAndChangeLevel runs once at the start and compares the saved
 * order with the configured one; ChangeToNextLevel then books the finished level and picks its
 * successor. Both leave the result in currentLevelID before calling the open callback. A negative
 * last random id in the store means the order is still being played for the first time; storing a
 * chosen id there starts the later phase, random or repeated. The queue of new or unplayed levels
 * takes precedence over random picks.
 */
#include "game/flow/LevelOrderChooser.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/Random.h"
#include "platform/log/Log.h"

namespace {

void Open(const LevelOrderChooser::OpenLevel& open) {
    if (open) open();
}

// Returns the first match, so an id listed twice is always found at its earlier place.
int IndexIn(const std::vector<LevelOrderIndex>& order, int levelID) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].LevelID == levelID) return static_cast<int>(i);
    return -1;
}

// The pieces of text between separators, empty ones dropped.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    // The bound includes text.size() so that begin may stand just behind a trailing separator;
    // find then gives npos and the empty rest is dropped. "10,,20," yields "10" and "20".
    while (begin <= text.size()) {
        std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) end = text.size();
        if (end > begin) pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

// A whole decimal number, optionally signed, blanks around it allowed (a text file may end in a newline).
std::optional<int> ParseID(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars accepts a minus sign but no plus, so a leading plus is removed first.
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12" passes, while "12a", a lone "+" and a value too
    // large for int are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void LevelOrderChooser::SetStartWithStartLevel(bool value, int levelID) {
    startWithStartLevel = value;
    startLevelID = levelID;
}

// Returns true when the caller must stop. The choices behind it use front(), back() and a modulo
// by the order's size, none of which is defined for an empty order.
bool LevelOrderChooser::RefuseEmptyOrder(const char* operation) const {
    if (!levelOrder.empty()) return false;
    Log::Error(std::string("LevelManager: ") + operation +
               " needs a level order with at least one level; the current level stays " +
               std::to_string(currentLevelID));
    return true;
}

bool LevelOrderChooser::IsExcluded(int levelID) const {
    const auto& excluded = excludedLevelIDsAfterGameFinished;
    return !excluded.empty() && std::find(excluded.begin(), excluded.end(), levelID) != excluded.end();
}

int LevelOrderChooser::IndexInOrder(int levelID) const {
    return IndexIn(levelOrder, levelID);
}

// Searches from startIndex to the end, then wraps to the entries before it. With the order 10, 20,
// 30, 40 and 30 and 40 excluded, startIndex 2 finds nothing up to the end and gives 10. A
// startIndex behind the end leaves the whole search to the second loop. With every entry excluded
// the first is returned, so there is always a level to play.
int LevelOrderChooser::GetFirstNonExcludedLevelID(int startIndex) const {
    const int count = static_cast<int>(levelOrder.size());
    for (int i = std::max(startIndex, 0); i < count; ++i)
        if (!IsExcluded(levelOrder[i].LevelID)) return levelOrder[i].LevelID;
    for (int i = 0; i < std::min(startIndex, count); ++i)
        if (!IsExcluded(levelOrder[i].LevelID)) return levelOrder[i].LevelID;
    return levelOrder.front().LevelID;
}

int LevelOrderChooser::FirstNonExcludedEntry() const {
    return excludedLevelIDsAfterGameFinished.empty() ? levelOrder.front().LevelID
                                                     : GetFirstNonExcludedLevelID(0);
}

int LevelOrderChooser::GetLevelIDByLevelCounter(const ILevelOrderStore& store) const {
    // A counter below 1 (a record from before levels were counted) means the first level.
    const int index = std::clamp(store.GetLevelCounter() - 1, 0, static_cast<int>(levelOrder.size()) - 1);
    const int levelID = levelOrder[index].LevelID;
    return IsExcluded(levelID) ? GetFirstNonExcludedLevelID(index) : levelID;
}

int LevelOrderChooser::CalculateLevelIDByModeOperation(const ILevelOrderStore& store) const {
    const int count = static_cast<int>(levelOrder.size());
    // Counters start at 1, so a remainder of 0 stands for the last entry. With four entries,
    // counter 5 gives m = 1 and index 0, and counter 8 gives m = 0 and index 3.
    const int m = store.GetLevelCounter() % count;
    const int index = (m > 0 ? m : count) - 1;
    const int levelID = levelOrder[index].LevelID;
    return IsExcluded(levelID) ? GetFirstNonExcludedLevelID(index) : levelID;
}

int LevelOrderChooser::GetRandomLevelID() {
    auto& candidates = tempLevelOrderForSelectingRandomLevel;
    candidates.clear();
    // An id listed twice is entered twice and so is twice as likely to be drawn.
    for (const LevelOrderIndex& entry : levelOrder)
        if (!IsExcluded(entry.LevelID)) candidates.push_back(entry.LevelID);
    if (!candidates.empty()) return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    return levelOrder[Random::Range(0, static_cast<int>(levelOrder.size()))].LevelID;
}

int LevelOrderChooser::GetRandomLevelID(int previousLevelID) {
    auto& candidates = tempLevelOrderForSelectingRandomLevel;
    candidates.clear();
    for (const LevelOrderIndex& entry : levelOrder) {
        const int levelID = entry.LevelID;
        if (levelID != previousLevelID && levelID != currentLevelID && !IsExcluded(levelID))
            candidates.push_back(levelID);
    }
    if (!candidates.empty()) return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    // Reached when nothing else is left, for example with the order 10, 20 while 10 is the
    // previous and 20 the current level.
    if (!excludedLevelIDsAfterGameFinished.empty()) return previousLevelID;
    return levelOrder[Random::Range(0, static_cast<int>(levelOrder.size()))].LevelID;
}

bool LevelOrderChooser::AreLevelOrdersEqual(const std::vector<LevelOrderIndex>& a,
                                            const std::vector<LevelOrderIndex>& b) {
    // The overload with both end iterators also compares the lengths. The struct's own == would
    // include the names, so a mere renaming would count as a changed order.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const LevelOrderIndex& x, const LevelOrderIndex& y) { return x.LevelID == y.LevelID; });
}

void LevelOrderChooser::CheckNewlyAddedOrNotPlayedLevelsAndSave(ILevelOrderStore& store, int toIndex) {
    auto& found = tempLevelOrderForNewlyAddedOrNotPlayedLevels;
    found.clear();
    const int count = static_cast<int>(levelOrder.size());
    // A toIndex beyond the order is cut to its size. The list is rebuilt on each call and handed
    // to the store even when it is empty.
    const int end = toIndex < 0 ? count : std::min(toIndex, count);
    for (int i = 0; i < end; ++i) {
        const int levelID = levelOrder[i].LevelID;
        if (!IsExcluded(levelID) && !store.IsLevelCompleted(levelID)) found.push_back(levelID);
    }
    store.AddNewOrOrderChangedLevels(found);
}

// Succeeds only when the last level has the same index in the saved and the configured order. With
// 10, 20, 30 saved and 10, 20, 40, 30 configured, level 20 is kept at index 1, but level 30 moved
// from 2 to 3 and is refused. On success the level is opened here, so the caller must not open it
// again.
bool LevelOrderChooser::OpenLastLevelIfPossible(ILevelOrderStore& store, const OpenLevel& open,
                                                const std::vector<LevelOrderIndex>& savedOrder) {
    if (savedOrder.empty()) return false;
    const int lastLevelID = store.GetLastLevelID();
    const int index = IndexInOrder(lastLevelID);
    if (index < 0 || IndexIn(savedOrder, lastLevelID) != index) return false;
    currentLevelID = lastLevelID;
    Open(open);
    return true;
}

// The counter is taken round the order only once it exceeds the order's length. The split matters
// for a counter of 0: the clamped lookup gives the first entry, where the modulo would give the
// last.
int LevelOrderChooser::ChooseInOrderWithReturnToStart(const ILevelOrderStore& store) const {
    return static_cast<int>(levelOrder.size()) < store.GetLevelCounter()
               ? CalculateLevelIDByModeOperation(store)
               : GetLevelIDByLevelCounter(store);
}

void LevelOrderChooser::CheckLevelChangesAndChangeLevel(ILevelOrderStore& store, const OpenLevel& open) {
    // Comes before the check for an empty order, so a fixed start level works without any order.
    // The level need not be in the order either.
    if (startWithStartLevel) {
        store.SetLastLevelID(startLevelID);
        store.SetPreviousLevelID(startLevelID);
        store.SetLevelOrder(levelOrder);
        store.SaveData();
        currentLevelID = startLevelID;
        Open(open);
        return;
    }
    if (RefuseEmptyOrder("CheckLevelChangesAndChangeLevel")) return;

    if (store.IsFirstPlay()) {
        store.SetIsFirstPlay();
        // The first run takes the first entry even if it is excluded; exclusions concern play
        // after the order is finished.
        const int firstLevelID = levelOrder.front().LevelID;
        store.SetLastLevelID(firstLevelID);
        store.SetPreviousLevelID(firstLevelID);
        store.SetLevelOrder(levelOrder);
        store.SaveData();
        currentLevelID = firstLevelID;
        Open(open);
        return;
    }

    // Held in a local because the store's saved order is overwritten at the end of this method,
    // while the branches below still need the old one.
    const std::vector<LevelOrderIndex> savedOrder = store.GetLevelOrderFromSaveData();
    store.ClearNewOrOrderChangedLevelsFromSaveData();
    if (AreLevelOrdersEqual(savedOrder, levelOrder)) {
        currentLevelID = store.GetLastLevelID();
        store.SaveData();
        Open(open);
        return;
    }

    // The order has changed since the last run.
    const int lastRandomLevelID = store.GetLastRandomLevelID();
    if (OpenLastLevelIfPossible(store, open, savedOrder)) {
        // The last level kept its place: it stays current, and the levels not yet finished are queued.
        if (!returnToStartWhenGameFinished) CheckNewlyAddedOrNotPlayedLevelsAndSave(store, -1);
    } else {
        // A reference to the member list that CheckNewlyAddedOrNotPlayedLevelsAndSave refills, so
        // it is meaningful only after that call. The random pick uses a different list and leaves
        // it intact.
        const auto& found = tempLevelOrderForNewlyAddedOrNotPlayedLevels;
        if (lastRandomLevelID < 0) {
            // Still playing the order for the first time.
            if (returnToStartWhenGameFinished) {
                currentLevelID = ChooseInOrderWithReturnToStart(store);
            } else if (const int lastLevelID = store.GetLastLevelID(), index = IndexInOrder(lastLevelID);
                       index >= 0) {
                // Only the entries before the current level are queued, since normal progress
                // reaches the later ones. If 50 is inserted into 10, 20 while 20 is being played,
                // 20 stays current and 50 is queued to follow it.
                CheckNewlyAddedOrNotPlayedLevelsAndSave(store, index);
                currentLevelID = lastLevelID;
            } else {
                CheckNewlyAddedOrNotPlayedLevelsAndSave(store, -1);
                if (!found.empty()) {
                    // The level also stays in the queue while it is played; ChangeToNextLevel
                    // removes it once it is finished.
                    currentLevelID = found.front();
                } else {
                    currentLevelID = GetRandomLevelID();
                    store.SetLastRandomLevelID(currentLevelID);  // the random phase begins
                }
            }
        } else if (returnToStartWhenGameFinished) {
            const int savedCount = static_cast<int>(savedOrder.size());
            int levelID = 0;
            // The position is counted round the saved order, the one the player was following, and
            // then looked up in the configured one. With 4 saved and 6 configured entries, counter
            // 6 gives m = 2 and so the second configured entry. The size check keeps that index
            // inside the configured order.
            if (savedCount > 0 && static_cast<int>(levelOrder.size()) >= savedCount) {
                const int m = store.GetLevelCounter() % savedCount;
                const int index = (m > 0 ? m : savedCount) - 1;
                levelID = levelOrder[index].LevelID;
                if (IsExcluded(levelID)) levelID = GetFirstNonExcludedLevelID(index);
            } else {
                levelID = ChooseInOrderWithReturnToStart(store);
            }
            currentLevelID = levelID;
            store.SetLastRandomLevelID(levelID);
        } else {
            CheckNewlyAddedOrNotPlayedLevelsAndSave(store, -1);
            int levelID = 0;
            // Unfinished levels come first. Without any, the level of the last pick is resumed if
            // the order still has it, and only otherwise is a new one drawn.
            if (!found.empty())
                levelID = found.front();
            else if (IndexInOrder(lastRandomLevelID) >= 0)
                levelID = lastRandomLevelID;
            else if (excludedLevelIDsAfterGameFinished.empty())
                levelID = levelOrder[Random::Range(0, static_cast<int>(levelOrder.size()))].LevelID;
            else
                levelID = GetRandomLevelID();
            currentLevelID = levelID;
            store.SetLastRandomLevelID(levelID);
        }
        // Without this a restart under the same order would go back to the level played before.
        store.SetLastLevelID(currentLevelID);
        Open(open);
    }
    // Both branches end here. Storing the configured order makes the next start find equal orders
    // and simply resume the last level.
    store.SetLevelOrder(levelOrder);
    store.SaveData();
}

void LevelOrderChooser::ChangeToNextLevel(ILevelOrderStore& store, const OpenLevel& open) {
    if (RefuseEmptyOrder("ChangeToNextLevel")) return;

    store.IncreaseLevelCounter();
    store.AddLevelToCompletedLevels(currentLevelID);
    // The finished level has to leave the queue before the queue is read below, or it could be
    // chosen again at once.
    store.RemoveLevelFromNewOrOrderChangedLevels(currentLevelID);
    store.SaveData();

    const int lastRandomLevelID = store.GetLastRandomLevelID();
    // Read before SetPreviousLevelID replaces it with the current level. The random pick at the
    // end of the first pass can thus avoid both the finished level and the one before it.
    const int savedPreviousLevelID = store.GetPreviousLevelID();
    const std::vector<int> queue = store.GetNewOrOrderChangedLevels();
    const bool isLastEntry = levelOrder.back().LevelID == currentLevelID;
    const int index = IndexInOrder(currentLevelID);
    // A current level that is not in the order, such as a separate start level, continues with the
    // first entry.
    const int nextIndex = index < 0 ? 0 : index + 1;  // below the last entry, so inside the order

    int next = 0;
    if (lastRandomLevelID < 0) {
        store.SetPreviousLevelID(currentLevelID);
        if (!queue.empty()) {
            next = queue.front();
            store.SetLastLevelID(next);
        } else if (isLastEntry) {
            // The order has been played through.
            if (returnToStartWhenGameFinished) {
                next = FirstNonExcludedEntry();
            } else {
                next = GetRandomLevelID(savedPreviousLevelID);
                Log::Info("Random LevelID => " + std::to_string(next));
            }
            store.SetLastLevelID(next);
            // From here on the stored id is not negative, so the next change takes the later-phase
            // branch. This holds for returnToStartWhenGameFinished too, where the id is not random
            // at all.
            store.SetLastRandomLevelID(next);
        } else if (returnToStartWhenGameFinished) {
            next = levelOrder[nextIndex].LevelID;
            store.SetLastLevelID(next);
        } else {
            // Looks only behind the current level and passes over finished ones: in 10, 20, 30
            // with 20 already completed, 10 is followed by 30. Exclusions are not consulted in
            // this first pass. If nothing unfinished follows, the random phase begins before the
            // last entry was reached.
            const auto unfinished = std::find_if(
                levelOrder.begin() + nextIndex, levelOrder.end(),
                [&](const LevelOrderIndex& entry) { return !store.IsLevelCompleted(entry.LevelID); });
            if (unfinished != levelOrder.end()) {
                next = unfinished->LevelID;
                store.SetLastLevelID(next);
            } else {
                next = GetRandomLevelID(savedPreviousLevelID);
                store.SetLastLevelID(next);
                store.SetLastRandomLevelID(next);
            }
        }
    } else {
        store.SetPreviousLevelID(currentLevelID);
        // Later rounds do respect the exclusions: in 10, 20, 30, 40 with 30 excluded, 20 is
        // followed by 40. If 40 is excluded as well, the search wraps round to 10.
        if (returnToStartWhenGameFinished) {
            if (isLastEntry)
                next = FirstNonExcludedEntry();
            else if (excludedLevelIDsAfterGameFinished.empty())
                next = levelOrder[nextIndex].LevelID;
            else
                next = GetFirstNonExcludedLevelID(nextIndex);
        } else {
            next = !queue.empty() ? queue.front() : GetRandomLevelID(currentLevelID);
        }
        store.SetLastRandomLevelID(next);
        store.SetLastLevelID(next);
    }

    // Set and saved before opening, so the callback sees the new level and the progress is already
    // stored when a scene load begins.
    currentLevelID = next;
    store.SaveData();
    Open(open);
}

std::string LevelOrderChooser::ToLevelOrderText(const std::vector<LevelOrderIndex>& order) {
    std::string text;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(order[i].LevelID);
        if (order[i].LevelName && !order[i].LevelName->empty()) text += '_' + *order[i].LevelName;
    }
    return text;
}

std::vector<LevelOrderIndex> LevelOrderChooser::ParseLevelOrderText(std::string_view text) {
    std::vector<LevelOrderIndex> order;
    for (std::string_view part : Split(text, ',')) {
        const std::vector<std::string_view> pieces = Split(part, '_');
        // A part made only of underscores has no pieces and must not reach front(). In "_Cave" the
        // empty piece is dropped, so "Cave" is taken for the id and the part is left out. "10_"
        // gives id 10 without a name.
        const std::optional<int> levelID = pieces.empty() ? std::nullopt : ParseID(pieces.front());
        if (!levelID) {
            Log::Warning("Level order text: \"" + std::string(part) +
                         "\" does not start with a level id (a whole number); it is left out");
            continue;
        }
        LevelOrderIndex entry;
        entry.LevelID = *levelID;
        // Pieces after the second are ignored: "10_Beach_2" gets the name "Beach".
        if (pieces.size() > 1) entry.LevelName = std::string(pieces[1]);
        order.push_back(std::move(entry));
    }
    return order;
}
