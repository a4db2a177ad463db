/*
 * Runs a state machine in which Update takes at most one transition, ChangeState carries it out,
 * and the resulting state is updated in the same frame. FindTransition tests the any-state list
 * and then the list currentTransitions points at. ChangeState moves that pointer together with
 * currentState, so SetInitialState starts nothing until ResetObject or ChangeState runs.
 */
#include "game/framework/statemachine/StateController.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "platform/log/Log.h"

// Used while there is no current state, so FindTransition can dereference currentTransitions
// without a null check.
const std::vector<Transition> StateController::emptyTransitions;

namespace {
bool IsUsable(const StateController& controller, const std::shared_ptr<IState>& to,
              const std::function<bool()>& condition) {
    if (to && condition) return true;
    Log::Error("StateController on '" + controller.name() +
               "': a transition needs a target state and a condition; this one was not added");
    return false;
}
}  // namespace

void StateController::AddTransition(const IState& from, std::shared_ptr<IState> to,
                                    std::function<bool()> condition) {
    if (!IsUsable(*this, to, condition)) return;
    // typeid on a reference gives the object's dynamic class, the same key ChangeState looks up on
    // entry.
    transitions[std::type_index(typeid(from))].emplace_back(std::move(to), std::move(condition));
}

void StateController::AddAnyTransition(std::shared_ptr<IState> to, std::function<bool()> condition) {
    if (!IsUsable(*this, to, condition)) return;
    anyTransitions.emplace_back(std::move(to), std::move(condition));
}

void StateController::SetStates(std::vector<std::shared_ptr<IState>> states) {
    allStates = std::move(states);
}

void StateController::SetInitialState(std::shared_ptr<IState> state) {
    initialState = std::move(state);
}

std::shared_ptr<IState> StateController::GetStateByID(std::string_view id) const {
    for (const auto& state : allStates)
        if (state && state->StateID() == id) return state;
    return nullptr;
}

void StateController::ChangeState(std::shared_ptr<IState> state) {
    if (state == currentState) return;
    // Copies keep each state alive through its own callback, whatever the callback does to the handles.
    const std::shared_ptr<IState> previous = currentState;
    // currentState still holds the outgoing state here, so CurrentState() read inside OnExit
    // returns it.
    if (previous) previous->OnExit();
    currentState = std::move(state);
    currentTransitions = &emptyTransitions;
    if (!currentState) return;
    // Made here when the class has none yet, so transitions registered for it later apply at once.
    const IState& entering = *currentState;
    currentTransitions = &transitions[std::type_index(typeid(entering))];
    const std::shared_ptr<IState> entered = currentState;
    // Runs last, once state and transition list match, so a ChangeState made inside OnEnter starts
    // from a complete state.
    entered->OnEnter();
}

void StateController::ResetObject() {
    ChangeState(initialState);
}

const Transition* StateController::FindTransition() const {
    for (std::size_t i = 0; i < anyTransitions.size(); ++i)
        if (anyTransitions[i].Condition()()) return &anyTransitions[i];
    const std::vector<Transition>& own = *currentTransitions;
    for (std::size_t i = 0; i < own.size(); ++i)
        if (own[i].Condition()()) return &own[i];
    return nullptr;
}

void StateController::Update() {
    // To() is copied into ChangeState's parameter, so callbacks that register transitions and
    // regrow a list cannot disturb the target. A winning transition to the already current state
    // changes nothing, yet ends the search for this frame.
    if (const Transition* transition = FindTransition()) ChangeState(transition->To());
    if (const std::shared_ptr<IState> state = currentState) state->UpdateState();
}

void StateController::FixedUpdate() {
    if (const std::shared_ptr<IState> state = currentState) state->FixedUpdateState();
}
