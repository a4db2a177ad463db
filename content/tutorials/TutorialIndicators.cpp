#include "content/tutorials/TutorialIndicators.h"

#include "content/shapes/Palette.h"
#include "content/shapes/ShapeBuilder.h"
#include "content/shapes/ShapePart.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {

ShapeBuilder ArrowShape(float length) {
    const float head = 0.45f * length;
    ShapeBuilder look;
    look.Paint(Palette::tutorialArrow)
        .Cone(Vector3(0.0f), 0.0f, 0.25f * length, head)
        .Cylinder(Vector3(0.0f, head, 0.0f), 0.1f * length, length - head);
    return look;
}

// The arrow is a child, so whoever places the indicator moves the root while the arrow bobs over it.
void BuildArrow(GameObject& root, const char* key, float length) {
    GameObject& arrow = ShapePart("Arrow", root, ShapeBuilder::Shared(key, [length] { return ArrowShape(length); }),
                                  Vector3(0.0f), Color::White());
    const float rise = TutorialIndicators::bobHeight * length / TutorialIndicators::arrowLength;
    // Unscaled: an arrow keeps bobbing while the game's time stands still behind a panel.
    Tweens::LocalMove(arrow.transform(), Vector3(0.0f, rise, 0.0f), TutorialIndicators::bobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUpdate(true);
}

}  // namespace

Template TutorialIndicators::Arrow() {
    return Template("TutorialArrow", [](GameObject& root) { BuildArrow(root, "TutorialArrow", arrowLength); });
}

Template TutorialIndicators::DirtMarker() {
    return Template("DirtIndicator", [](GameObject& root) { BuildArrow(root, "DirtMarkerArrow", 0.5f); });
}
