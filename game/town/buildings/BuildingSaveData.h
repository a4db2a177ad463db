#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/collectables/CollectableItemData.h"
#include "game/town/buildings/BuildingID.h"
#include "platform/math/Math.h"

// The saved working state of one building instance, keyed by (BuildingID, BuildingSubID). The save keeps
// them as std::shared_ptr<BuildingSaveData> in one list: a building's save controller and the list hold
// the same record, and readers find the kind with std::dynamic_pointer_cast. TypeName is the class name
// the stored text carries as xsi:type.
class BuildingSaveData {
public:
    ::BuildingID BuildingID = ::BuildingID::Sale;
    int BuildingSubID = 0;

    BuildingSaveData() = default;
    BuildingSaveData(::BuildingID id, int subID) : BuildingID(id), BuildingSubID(subID) {}
    virtual ~BuildingSaveData() = default;

    virtual std::string_view TypeName() const { return "BuildingSaveData"; }
    // Same class and equal fields.
    virtual bool Equals(const BuildingSaveData& other) const {
        return TypeName() == other.TypeName() && BuildingID == other.BuildingID &&
               BuildingSubID == other.BuildingSubID;
    }

protected:
    BuildingSaveData(const BuildingSaveData&) = default;
    BuildingSaveData& operator=(const BuildingSaveData&) = default;
};

// An item lying in a building (a tank, a thrown money pile), posed local to its holder.
struct CollectableSaveDataWithTransformInfo {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    CollectableItemData collectableItemData;

    CollectableSaveDataWithTransformInfo() = default;
    CollectableSaveDataWithTransformInfo(Vector3 localPosition, Quaternion localRotation,
                                         CollectableItemData data)
        : position(localPosition), rotation(localRotation), collectableItemData(data) {}

    bool operator==(const CollectableSaveDataWithTransformInfo&) const = default;
};

// The museum keeps one record with sub ID 0.
class MuseumBuildingSaveData final : public BuildingSaveData {
public:
    std::vector<CollectableItemData> MoneyStackItemDatas;  // the money pile, bottom first
    int LastStackIndexAfterStackCapacityReached = 0;       // where value is added once the pile is full
    bool IsCashierAvailable = false;                       // the cashier is hired

    MuseumBuildingSaveData() = default;
    MuseumBuildingSaveData(::BuildingID id, std::vector<CollectableItemData> moneyStack, int lastStackIndex,
                           bool isCashierAvailable)
        : BuildingSaveData(id, 0),
          MoneyStackItemDatas(std::move(moneyStack)),
          LastStackIndexAfterStackCapacityReached(lastStackIndex),
          IsCashierAvailable(isCashierAvailable) {}

    std::string_view TypeName() const override { return "MuseumBuildingSaveData"; }
    bool Equals(const BuildingSaveData& other) const override {
        auto* o = dynamic_cast<const MuseumBuildingSaveData*>(&other);
        return o && BuildingSaveData::Equals(other) && MoneyStackItemDatas == o->MoneyStackItemDatas &&
               LastStackIndexAfterStackCapacityReached == o->LastStackIndexAfterStackCapacityReached &&
               IsCashierAvailable == o->IsCashierAvailable;
    }
};

// Made with sub ID 0; the sales save controller files it under its building's own sub ID.
class SalesBuildingSaveData final : public BuildingSaveData {
public:
    // StateID of the sales state at save time; absent when there was none.
    std::optional<std::string> LastStateID;
    // The truck's load when it held items, else the money pile when it held items, else absent.
    std::optional<std::vector<CollectableItemData>> CurrentStackItems = std::vector<CollectableItemData>{};
    bool IsCurrentStackMoney = false;        // CurrentStackItems is the money pile
    float TimePassedOnExchangeGoods = 0.0f;  // seconds already waited at the exchange point
    float TruckPassedDistanceAlongPath = 0.0f;

    SalesBuildingSaveData() = default;
    SalesBuildingSaveData(::BuildingID id, std::optional<std::string> lastStateID,
                          std::optional<std::vector<CollectableItemData>> currentStackItems,
                          bool isCurrentStackMoney, float timePassedOnExchangeGoods,
                          float truckPassedDistanceAlongPath)
        : BuildingSaveData(id, 0),
          LastStateID(std::move(lastStateID)),
          CurrentStackItems(std::move(currentStackItems)),
          IsCurrentStackMoney(isCurrentStackMoney),
          TimePassedOnExchangeGoods(timePassedOnExchangeGoods),
          TruckPassedDistanceAlongPath(truckPassedDistanceAlongPath) {}

    std::string_view TypeName() const override { return "SalesBuildingSaveData"; }
    bool Equals(const BuildingSaveData& other) const override {
        auto* o = dynamic_cast<const SalesBuildingSaveData*>(&other);
        return o && BuildingSaveData::Equals(other) && LastStateID == o->LastStateID &&
               CurrentStackItems == o->CurrentStackItems && IsCurrentStackMoney == o->IsCurrentStackMoney &&
               TimePassedOnExchangeGoods == o->TimePassedOnExchangeGoods &&
               TruckPassedDistanceAlongPath == o->TruckPassedDistanceAlongPath;
    }
};

class ShredderBuildingSaveData final : public BuildingSaveData {
public:
    std::optional<std::vector<CollectableSaveDataWithTransformInfo>> tankItems;  // junk models in the tank
    std::optional<std::vector<CollectableSaveDataWithTransformInfo>> moneys;     // thrown money still lying

    ShredderBuildingSaveData() = default;
    ShredderBuildingSaveData(::BuildingID id, int subID,
                             std::optional<std::vector<CollectableSaveDataWithTransformInfo>> tank,
                             std::optional<std::vector<CollectableSaveDataWithTransformInfo>> thrownMoneys)
        : BuildingSaveData(id, subID), tankItems(std::move(tank)), moneys(std::move(thrownMoneys)) {}

    std::string_view TypeName() const override { return "ShredderBuildingSaveData"; }
    bool Equals(const BuildingSaveData& other) const override {
        auto* o = dynamic_cast<const ShredderBuildingSaveData*>(&other);
        return o && BuildingSaveData::Equals(other) && tankItems == o->tankItems && moneys == o->moneys;
    }
};

class SiftingBuildingSaveData final : public BuildingSaveData {
public:
    std::optional<std::vector<CollectableSaveDataWithTransformInfo>> tankItems;  // oldest first
    std::optional<std::vector<CollectableItemData>>
        stackItemDatas;                  // ingots on the output stack, bottom first
    float passedSiftingDuration = 0.0f;  // the sifting timer, seconds

    SiftingBuildingSaveData() = default;
    SiftingBuildingSaveData(::BuildingID id, int subID,
                            std::optional<std::vector<CollectableSaveDataWithTransformInfo>> tank,
                            std::optional<std::vector<CollectableItemData>> outputStack, float passedDuration)
        : BuildingSaveData(id, subID),
          tankItems(std::move(tank)),
          stackItemDatas(std::move(outputStack)),
          passedSiftingDuration(passedDuration) {}

    std::string_view TypeName() const override { return "SiftingBuildingSaveData"; }
    bool Equals(const BuildingSaveData& other) const override {
        auto* o = dynamic_cast<const SiftingBuildingSaveData*>(&other);
        return o && BuildingSaveData::Equals(other) && tankItems == o->tankItems &&
               stackItemDatas == o->stackItemDatas && passedSiftingDuration == o->passedSiftingDuration;
    }
};

class WorkerBuildingSaveData final : public BuildingSaveData {
public:
    int hiredWorkerCount = 0;
    bool workerOfferShowed = false;

    WorkerBuildingSaveData() = default;
    WorkerBuildingSaveData(::BuildingID id, int subID, int hiredWorkers, bool offerShowed)
        : BuildingSaveData(id, subID), hiredWorkerCount(hiredWorkers), workerOfferShowed(offerShowed) {}

    std::string_view TypeName() const override { return "WorkerBuildingSaveData"; }
    bool Equals(const BuildingSaveData& other) const override {
        auto* o = dynamic_cast<const WorkerBuildingSaveData*>(&other);
        return o && BuildingSaveData::Equals(other) && hiredWorkerCount == o->hiredWorkerCount &&
               workerOfferShowed == o->workerOfferShowed;
    }
};
