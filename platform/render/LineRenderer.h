#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

// A line through world points, drawn by a window as square rods width metres thick in color; headless it
// only keeps them.
class LineRenderer final : public Behaviour {
public:
    float width = 0.05f;
    Color color = Color::Black();

    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    const std::vector<Vector3>& Positions() const { return positions; }
    int positionCount() const { return static_cast<int>(positions.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> positions;
};
