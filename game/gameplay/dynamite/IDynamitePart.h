#pragma once

// An animated part of a dynamite station; the station activates its parts in hierarchy order and waits
// for each to finish before the next.
class IDynamitePart {
public:
    virtual ~IDynamitePart() = default;

    virtual bool IsActivationActionsCompleted() const = 0;
    virtual void Activate() = 0;
};
