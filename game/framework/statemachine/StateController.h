#pragma once
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/framework/statemachine/IState.h"
#include "game/framework/statemachine/Transition.h"
#include "game/framework/util/IResetable.h"
#include "platform/engine/Behaviour.h"

// Drives its owner's behaviour through guarded transitions between states.
//
// Every frame: the first any-state transition whose condition holds wins; when none holds, the first
// transition of the current state's class whose condition holds; then the current state (the one just
// entered, too) gets UpdateState. Every physics step the current state gets FixedUpdateState.
//
// Transitions are kept per class of the source state, so every state object of one class shares them.
// Before the first ChangeState there is no current state: only any-state transitions can fire and no state
// is updated. States are shared with the owner, which usually keeps its own handles to them.
class StateController : public Behaviour, public IResetable {
public:
    // Appends a transition to `to` for every state of from's class, in registration order. A null target or
    // condition is logged and not added.
    void AddTransition(const IState& from, std::shared_ptr<IState> to, std::function<bool()> condition);
    // Appends a transition to `to` that is tested from every state, before the current state's own.
    void AddAnyTransition(std::shared_ptr<IState> to, std::function<bool()> condition);

    // The states GetStateByID looks through; replaces the list held before.
    void SetStates(std::vector<std::shared_ptr<IState>> states);
    // Remembered for ResetObject; not entered here.
    void SetInitialState(std::shared_ptr<IState> state);
    // The first state of SetStates whose StateID is exactly id, or null.
    std::shared_ptr<IState> GetStateByID(std::string_view id) const;

    // Leaves the current state and enters the given one; nothing when it is already current. Null leaves
    // the current state and keeps none, as before the first ChangeState.
    void ChangeState(std::shared_ptr<IState> state);
    // Back to the initial state (no state when none was set).
    void ResetObject() override;

    const std::shared_ptr<IState>& CurrentState() const { return currentState; }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    const Transition* FindTransition() const;

    static const std::vector<Transition> emptyTransitions;

    std::shared_ptr<IState> currentState;
    std::shared_ptr<IState> initialState;
    // Map nodes never move, so currentTransitions may point into a list that grows later.
    std::unordered_map<std::type_index, std::vector<Transition>> transitions;
    const std::vector<Transition>* currentTransitions = &emptyTransitions;
    std::vector<Transition> anyTransitions;
    std::vector<std::shared_ptr<IState>> allStates;
};
