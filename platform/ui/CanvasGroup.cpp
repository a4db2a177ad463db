/*
 * Folds the groups from an object upwards into one answer. The three queries share one walk and
 * differ only in what they accumulate; where no enabled group is met they give 1 or true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace {

// Calls visit(group) for every enabled group from object up, stopping after one that ignores its parents.
template <class Visit>
void WalkGroups(const GameObject& object, Visit visit) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            // Skipped before the stop flag is touched, so a disabled group does not cut the walk
            // short.
            if (!group->enabled()) continue;
            visit(*group);
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the whole object, so groups beside the ignoring one still count.
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts; });
    return allowed;
}
