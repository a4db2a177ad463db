#pragma once
#include <vector>

#include "game/flow/LevelOrderIndex.h"

// Where the level order keeps its progress between runs: the saved level fields (isFirstPlay,
// lastLevelID, previousLevelID, lastRandomLevelID, levelCounter, the queue newOrOrderChangedLevels, the
// saved levelOrder and completedLevels). The game's store is SaveLevelOrderStore over the save; tests
// use one of their own.
class ILevelOrderStore {
public:
    virtual ~ILevelOrderStore() = default;

    // Appends each id the queue does not hold yet, in order.
    virtual void AddNewOrOrderChangedLevels(const std::vector<int>& levelIDs) = 0;
    // The saved order becomes a copy of levelOrder.
    virtual void SetLevelOrder(const std::vector<LevelOrderIndex>& levelOrder) = 0;
    virtual void SetLastLevelID(int levelID) = 0;
    virtual void SetPreviousLevelID(int levelID) = 0;
    virtual void SetLastRandomLevelID(int levelID) = 0;
    virtual bool IsFirstPlay() const = 0;
    virtual void SetIsFirstPlay() = 0;  // clears the flag
    virtual std::vector<LevelOrderIndex> GetLevelOrderFromSaveData() const = 0;
    virtual int GetLastRandomLevelID() const = 0;
    virtual int GetLastLevelID() const = 0;
    virtual int GetPreviousLevelID() const = 0;
    virtual int GetLevelCounter() const = 0;
    virtual std::vector<int> GetNewOrOrderChangedLevels() const = 0;
    virtual void IncreaseLevelCounter() = 0;
    virtual bool IsLevelCompleted(int levelID) const = 0;
    virtual void AddLevelToCompletedLevels(int levelID) = 0;  // once
    virtual void ClearNewOrOrderChangedLevelsFromSaveData() = 0;
    virtual void RemoveLevelFromNewOrOrderChangedLevels(int levelID) = 0;  // the first occurrence, if any
    // Asked for after each change of choice; the game's save cycle writes the store, so by default nothing.
    virtual void SaveData() {}
};
