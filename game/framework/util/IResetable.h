#pragma once

// Something that can be put back to the state it started in: pooled items reset each of their components
// this way before they go back to their pool, and a state machine returns to its initial state.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void ResetObject() = 0;
};
