#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Customer;
class Transform;
class TreasureSlot;

// An exhibition table: its replica slots, where one visitor at a time stands to look at it, and that
// visitor.
class ExhibitionTable final : public Behaviour {
public:
    Ref<Transform> viewPoint;                      // where the viewer stands, facing the table
    Ref<Transform> cameraPoint;                    // may be absent
    std::vector<Ref<TreasureSlot>> treasureSlots;  // in the order they fill

    Transform* ViewPoint() const { return viewPoint.Get(); }
    Transform* CameraPoint() const { return cameraPoint.Get(); }
    ::Customer* Viewer() const;
    void SetViewer(::Customer* customer);

    // The first slot in list order holding no replica; none when all are taken.
    TreasureSlot* GetFirstAvailableTreasureSlot() const;

private:
    Ref<::Customer> viewer;
};
