/*
 * Keeps every value in a public field, so a test can set a starting state or read a result
 * directly, while the code under test goes through the ILevelOrderStore overrides. The list
 * getters return copies, so changing a returned list leaves the stored one as it was. SaveData
 * writes nothing and only counts its calls.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "game/flow/ILevelOrderStore.h"

// The level order's saved fields in memory, starting as a first-run record does; the choices are
// tested on it without an engine.
class MemoryLevelOrderStore final : public ILevelOrderStore {
public:
    bool isFirstPlay = true;
    int lastLevelID = 0;
    int previousLevelID = 0;
    int lastRandomLevelID = -1;
    int levelCounter = 1;
    std::vector<int> newOrOrderChangedLevels;
    std::vector<LevelOrderIndex> levelOrder;
    std::vector<int> completedLevels;
    int saveDataCalls = 0;

    void AddNewOrOrderChangedLevels(const std::vector<int>& levelIDs) override {
        // Ids already queued are skipped, and so are repeats within levelIDs, because each push is
        // seen by the next check: adding {3, 3, 4} to {4} gives {4, 3}.
        for (int id : levelIDs)
            if (!Holds(newOrOrderChangedLevels, id)) newOrOrderChangedLevels.push_back(id);
    }
    void SetLevelOrder(const std::vector<LevelOrderIndex>& order) override { levelOrder = order; }
    void SetLastLevelID(int id) override { lastLevelID = id; }
    void SetPreviousLevelID(int id) override { previousLevelID = id; }
    void SetLastRandomLevelID(int id) override { lastRandomLevelID = id; }
    bool IsFirstPlay() const override { return isFirstPlay; }
    // Works one way: only writing the field directly makes it a first play again.
    void SetIsFirstPlay() override { isFirstPlay = false; }
    std::vector<LevelOrderIndex> GetLevelOrderFromSaveData() const override { return levelOrder; }
    int GetLastRandomLevelID() const override { return lastRandomLevelID; }
    int GetLastLevelID() const override { return lastLevelID; }
    int GetPreviousLevelID() const override { return previousLevelID; }
    int GetLevelCounter() const override { return levelCounter; }
    std::vector<int> GetNewOrOrderChangedLevels() const override { return newOrOrderChangedLevels; }
    void IncreaseLevelCounter() override { ++levelCounter; }
    bool IsLevelCompleted(int id) const override { return Holds(completedLevels, id); }
    void AddLevelToCompletedLevels(int id) override {
        if (!Holds(completedLevels, id)) completedLevels.push_back(id);
    }
    void ClearNewOrOrderChangedLevelsFromSaveData() override { newOrOrderChangedLevels.clear(); }
    void RemoveLevelFromNewOrOrderChangedLevels(int id) override {
        auto& queue = newOrOrderChangedLevels;
        // Erases the first match only, which is enough while ids enter through the add method. An
        // id that is not queued changes nothing.
        if (auto it = std::find(queue.begin(), queue.end(), id); it != queue.end()) queue.erase(it);
    }
    void SaveData() override { ++saveDataCalls; }

private:
    static bool Holds(const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
};

// Keeps the sequence of ids and leaves the second member of each entry empty.
inline std::vector<LevelOrderIndex> OrderOf(const std::vector<int>& ids) {
    std::vector<LevelOrderIndex> order;
    for (int id : ids) order.push_back({id, std::nullopt});
    return order;
}
