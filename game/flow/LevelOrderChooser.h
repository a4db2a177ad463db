#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/ILevelOrderStore.h"
#include "game/flow/LevelOrderIndex.h"

// Decides which level is played: at the start of a run and at each level change. It plays the configured
// order first and remembers where the player stands through an ILevelOrderStore; when a new build changed
// the order, levels that were added or moved are queued and played first and finished levels are not
// repeated; once the order has been played through it picks levels at random (never the previous or the
// just-finished one) or, with returnToStartWhenGameFinished, starts the order again, leaving out the
// excluded levels either way. Knows nothing of the engine, so it is tested on its own; LevelManagerBase
// puts it on a scene object.
//
// Every choice is recorded with SetLastLevelID, so a restart resumes the level really being played (also
// right after a changed order was read at start).
class LevelOrderChooser {
public:
    // Called at the moment the chosen level is to be opened; empty when the caller opens it itself.
    using OpenLevel = std::function<void()>;

    // Settings (authored). levelOrder must not be empty: without entries nothing is chosen (logged).
    std::vector<LevelOrderIndex> levelOrder;
    int startLevelID = 0;
    bool startWithStartLevel = false;  // always start on startLevelID (a testing aid)
    bool returnToStartWhenGameFinished = false;
    std::vector<int> excludedLevelIDsAfterGameFinished;  // never picked once the order is played through

    const std::vector<LevelOrderIndex>& LevelOrder() const { return levelOrder; }
    // The level to play; valid after CheckLevelChangesAndChangeLevel.
    int CurrentLevelID() const { return currentLevelID; }

    // Chooses the current level at the start of a run.
    void CheckLevelChangesAndChangeLevel(ILevelOrderStore& store, const OpenLevel& open = {});
    // Finishes the current level (counter, completed list, queue) and chooses the next.
    void ChangeToNextLevel(ILevelOrderStore& store, const OpenLevel& open = {});

    void SetStartWithStartLevel(bool value, int levelID);
    void SetReturnToStartWhenGameFinished(bool value) { returnToStartWhenGameFinished = value; }
    void SetExcludedLevelIDs(std::vector<int> levelIDs) {
        excludedLevelIDsAfterGameFinished = std::move(levelIDs);
    }

    // The supporting choices; all read the configured order and need it not empty.
    // The first id from startIndex on that is not excluded, else the first before it, else the first entry.
    int GetFirstNonExcludedLevelID(int startIndex) const;
    // The entry numbered by the level counter (from 1; clamped into the order); when it is excluded, the
    // first non-excluded one from there.
    int GetLevelIDByLevelCounter(const ILevelOrderStore& store) const;
    // The entry numbered by the level counter, counted round the order (counter 1 and n + 1 give the first).
    int CalculateLevelIDByModeOperation(const ILevelOrderStore& store) const;
    // A random non-excluded id; any entry when all are excluded.
    int GetRandomLevelID();
    // A random non-excluded id other than previousLevelID and the current level. When there is none:
    // previousLevelID when levels are excluded, else any entry.
    int GetRandomLevelID(int previousLevelID);
    // Same length and the same ids in the same places; names are ignored.
    static bool AreLevelOrdersEqual(const std::vector<LevelOrderIndex>& a,
                                    const std::vector<LevelOrderIndex>& b);
    // Queues every id before toIndex (the whole order when toIndex is negative) that is neither excluded
    // nor completed; those ids stay in NewlyAddedOrNotPlayedLevels.
    void CheckNewlyAddedOrNotPlayedLevelsAndSave(ILevelOrderStore& store, int toIndex);
    const std::vector<int>& NewlyAddedOrNotPlayedLevels() const {
        return tempLevelOrderForNewlyAddedOrNotPlayedLevels;
    }

    // The text form of an order: entries joined by ",", each the id in decimal, then "_" and the name when
    // it has a non-empty one ("10_Beach,20,30_Cave").
    static std::string ToLevelOrderText(const std::vector<LevelOrderIndex>& order);
    // The reverse. Empty parts (",,", "__") are dropped; the first piece of a part is the id, the second,
    // when present, the name. A part whose id is not a whole decimal number is left out (logged).
    static std::vector<LevelOrderIndex> ParseLevelOrderText(std::string_view text);

protected:
    int currentLevelID = 0;

private:
    bool IsExcluded(int levelID) const;
    int IndexInOrder(int levelID) const;  // the first entry with that id, or -1
    int FirstNonExcludedEntry() const;
    int ChooseInOrderWithReturnToStart(const ILevelOrderStore& store) const;
    bool OpenLastLevelIfPossible(ILevelOrderStore& store, const OpenLevel& open,
                                 const std::vector<LevelOrderIndex>& savedOrder);
    bool RefuseEmptyOrder(const char* operation) const;

    std::vector<int> tempLevelOrderForNewlyAddedOrNotPlayedLevels;
    std::vector<int> tempLevelOrderForSelectingRandomLevel;
};
