#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"

class Text;

// Finds the texts below its object (inactive ones too) drawn with the heavy font material without an
// outline: StartChange logs "Started", then "Me " and the material's name for each of them.
class ChangeTextMaterial final : public Behaviour {
public:
    Material presetA;  // kept for the developer's change by hand; StartChange does not use them
    Material presetB;

    // The texts it reported, in the order found (the log line carries no object; callers name them).
    std::vector<Text*> StartChange();
};
#endif
