/*
 * Runs an animation state machine over a shared controller graph. SetController turns the authored
 * names into indices once and logs what does not fit, so the per-frame code works on plain tables.
 * Each Advance takes at most one transition, then moves the state's time and delivers the clip
 * events it passed to the components of the object. State time counts clip lengths, not seconds,
 * and keeps growing over loops. entrySerial changes on each state entry and controller swap, which
 * is how event delivery notices that a handler has changed what is playing.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>

#include "platform/animation/AnimatorSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {

// A clip shorter than a frame at an absurd speed would otherwise fire its events without end.
constexpr double kMaxLoopsPerFrame = 1000.0;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an int";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "unknown";
}

// Resolve disables a transition when a pair does not fit, so Holds can read the value field a mode
// implies without checking the type again. Triggers can be tested only with If, and floats have no
// equality test.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

Animator::~Animator() = default;

void Animator::Awake() {
    // Joins the system here and leaves it in OnDestroy.
    AnimatorSystem::Current().Add(*this);
}

void Animator::OnDestroy() {
    // The service may no longer exist when the object is destroyed; then there is nothing to
    // leave.
    if (AnimatorSystem* system = Engine::Current().FindService<AnimatorSystem>()) system->Remove(*this);
}

// [SECTION] Controller

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // values and states are filled in the order of the graph's own lists, so one index serves both
    // the graph and the tables. A null controller leaves the animator empty, with current at -1.
    graph = std::move(controller);
    values.clear();
    states.clear();
    anyStateTransitions.clear();
    current = -1;
    stateTime = 0.0;
    // Raised even when no state is entered below: a handler that swaps the controller during
    // PlayClip must stop its loops before they read the cleared tables.
    ++entrySerial;
    if (!graph) return;

    const std::string where = "Animator controller '" + graph->name + "' on '" + name() + "'";
    for (const AnimatorParameter& parameter : graph->parameters) {
        Value value;
        value.type = parameter.type;
        value.floatValue = parameter.defaultFloat;
        value.intValue = parameter.defaultInt;
        // A trigger starts unset, whatever its authored defaultBool says.
        value.boolValue = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
        values.push_back(value);
    }
    for (const AnimatorState& authored : graph->states) {
        State state;
        state.length = authored.clip.length;
        // Written as a negation so that a NaN length is caught too. Advance divides by this
        // length, so it must not be zero.
        if (!(state.length >= AnimationClip::minimumLength)) {
            Log::Warning(where + ": clip '" + authored.clip.name + "' of state '" + authored.name +
                         "' is too short; it plays as " + std::to_string(AnimationClip::minimumLength) +
                         " s");
            state.length = AnimationClip::minimumLength;
        }
        if (!authored.speedParameter.empty()) {
            const AnimatorParameter* parameter = graph->FindParameter(authored.speedParameter);
            if (parameter && parameter->type == AnimatorParameterType::Float) {
                // The distance from the start of the graph's parameters is the index, and values
                // has the same order.
                state.speedParameter = static_cast<int>(parameter - graph->parameters.data());
            } else {
                Log::Warning(where + ": speed parameter '" + authored.speedParameter + "' of state '" +
                             authored.name + "' is not a float parameter; the state plays at its own speed");
            }
        }
        for (const AnimationEvent& event : authored.clip.events) {
            float time = event.normalizedTime;
            if (!(time >= 0.0f && time <= 1.0f)) {
                Log::Warning(where + ": event '" + event.name + "' of clip '" + authored.clip.name +
                             "' lies outside the clip; it is moved to the nearest end");
                // A time of -0.2 becomes 0 and 1.3 becomes 1. NaN gets its own case because clamp
                // would let it through, and it would break the sort below.
                time = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
            }
            state.eventTimes.push_back(time);
        }
        // eventTimes stays parallel to the clip's events, so names can be looked up by index; only
        // this list of indices is sorted. Times {0.5, 0.1, 0.5} give the order {1, 0, 2}, where
        // the stable sort keeps the authored order of equal times.
        state.eventOrder.resize(state.eventTimes.size());
        std::iota(state.eventOrder.begin(), state.eventOrder.end(), 0);
        std::stable_sort(state.eventOrder.begin(), state.eventOrder.end(),
                         [&state](int a, int b) { return state.eventTimes[a] < state.eventTimes[b]; });
        for (const AnimatorTransition& transition : authored.transitions) {
            state.transitions.push_back(Resolve(transition, authored.name));
        }
        states.push_back(std::move(state));
    }
    for (const AnimatorTransition& transition : graph->anyStateTransitions) {
        anyStateTransitions.push_back(Resolve(transition, "any state"));
    }

    int start = graph->DefaultStateIndex();
    // A graph without states skips this, leaves current at -1 and makes Advance return at once.
    if (start < 0 && !states.empty()) {
        Log::Warning(where + ": no default state named '" + graph->defaultState + "'; it starts in '" +
                     graph->states.front().name + "'");
        start = 0;
    }
    if (start >= 0) Enter(start, 0.0);
}

// Builds the index form of one transition and logs each problem it finds. A faulty transition is
// still returned, with valid cleared, so that Holds refuses it before it looks at any condition.
Animator::Transition Animator::Resolve(const AnimatorTransition& authored, const std::string& from) const {
    const std::string where = "Animator controller '" + graph->name + "' on '" + name() +
                              "': transition from '" + from + "' to '" + authored.destination + "'";
    Transition transition;
    transition.destination = graph->FindStateIndex(authored.destination);
    transition.hasExitTime = authored.hasExitTime;
    transition.exitTime = authored.exitTime;
    transition.canTransitionToSelf = authored.canTransitionToSelf;
    if (transition.destination < 0) {
        Log::Warning(where + " leads to no state; it never fires");
        transition.valid = false;
    }
    // With nothing to test it would hold on every frame.
    if (authored.conditions.empty() && !authored.hasExitTime) {
        Log::Warning(where + " needs a condition or an exit time; it never fires");
        transition.valid = false;
    }
    for (const AnimatorCondition& authoredCondition : authored.conditions) {
        Condition condition;
        condition.mode = authoredCondition.mode;
        condition.threshold = authoredCondition.threshold;
        // Int parameters are compared with the rounded threshold: 1.5 becomes 2, so Greater then
        // needs a value of 3 or more.
        condition.intThreshold = static_cast<int>(std::lround(authoredCondition.threshold));
        const AnimatorParameter* parameter = graph->FindParameter(authoredCondition.parameter);
        if (!parameter || !ConditionFits(condition.mode, parameter->type)) {
            Log::Warning(where + " tests parameter '" + authoredCondition.parameter +
                         (parameter ? "' in a way its type does not allow" : "' that does not exist") +
                         "; it never fires");
            // All conditions must hold together, so one that cannot be tested disables the whole
            // transition. Its parameter index is left unset, which is harmless only because Holds
            // checks valid first.
            transition.valid = false;
        } else {
            condition.parameter = static_cast<int>(parameter - graph->parameters.data());
        }
        transition.conditions.push_back(condition);
    }
    return transition;
}

// [SECTION] Parameters

void Animator::Warn(std::string_view parameter, std::string_view problem) const {
    // Setters and getters may run every frame, so a parameter name is reported once. A later
    // problem of another kind with the same name is silent as well, and SetController does not
    // clear the list.
    const std::string key(parameter);
    if (std::find(warnedNames.begin(), warnedNames.end(), key) != warnedNames.end()) return;
    warnedNames.push_back(key);
    Log::Warning("Animator of '" + name() + "': parameter '" + key + "' " + std::string(problem));
}

// Returns the index into values, or -1 after a warning. Callers must test for -1: setters then
// change nothing and getters return 0 or false.
int Animator::FindParameter(std::string_view parameter, AnimatorParameterType type, bool setter) const {
    if (!graph) {
        Warn(parameter, "ignored: the animator has no controller");
        return -1;
    }
    const AnimatorParameter* found = graph->FindParameter(parameter);
    if (!found) {
        Warn(parameter, "does not exist");
        return -1;
    }
    // GetBool may read whether a trigger is set, but SetBool on a trigger is refused, as setters
    // need the exact type.
    const bool triggerReadAsBool =
        !setter && type == AnimatorParameterType::Bool && found->type == AnimatorParameterType::Trigger;
    if (found->type != type && !triggerReadAsBool) {
        Warn(parameter, std::string("is ") + TypeName(found->type) + ", not " + TypeName(type));
        return -1;
    }
    return static_cast<int>(found - graph->parameters.data());
}

// Asks without logging, unlike the setters and getters.
bool Animator::HasParameter(std::string_view parameter) const {
    return graph && graph->FindParameter(parameter) != nullptr;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int index = FindParameter(parameter, AnimatorParameterType::Float, true);
    if (index >= 0) values[static_cast<std::size_t>(index)].floatValue = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int index = FindParameter(parameter, AnimatorParameterType::Float, false);
    return index >= 0 ? values[static_cast<std::size_t>(index)].floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const int index = FindParameter(parameter, AnimatorParameterType::Int, true);
    if (index >= 0) values[static_cast<std::size_t>(index)].intValue = value;
}

int Animator::GetInteger(std::string_view parameter) const {
    const int index = FindParameter(parameter, AnimatorParameterType::Int, false);
    return index >= 0 ? values[static_cast<std::size_t>(index)].intValue : 0;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const int index = FindParameter(parameter, AnimatorParameterType::Bool, true);
    if (index >= 0) values[static_cast<std::size_t>(index)].boolValue = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    const int index = FindParameter(parameter, AnimatorParameterType::Bool, false);
    return index >= 0 && values[static_cast<std::size_t>(index)].boolValue;
}

// The trigger stays set over frames until a transition that tests it fires, or until ResetTrigger.
void Animator::SetTrigger(std::string_view parameter) {
    const int index = FindParameter(parameter, AnimatorParameterType::Trigger, true);
    if (index >= 0) values[static_cast<std::size_t>(index)].boolValue = true;
}

void Animator::ResetTrigger(std::string_view parameter) {
    const int index = FindParameter(parameter, AnimatorParameterType::Trigger, true);
    if (index >= 0) values[static_cast<std::size_t>(index)].boolValue = false;
}

// [SECTION] States

void Animator::Play(std::string_view stateName, float normalizedTime) {
    // Enters the state at once, testing no conditions and using up no triggers. An unknown name
    // leaves the current state playing.
    if (!graph) {
        Log::Warning("Animator of '" + name() + "' has no controller; Play('" + std::string(stateName) +
                     "') ignored");
        return;
    }
    const int index = graph->FindStateIndex(stateName);
    if (index < 0) {
        Log::Warning("Animator of '" + name() + "': no state named '" + std::string(stateName) +
                     "' in controller '" + graph->name + "'");
        return;
    }
    // Negative, NaN and infinite times become 0. Larger ones are kept: 1.5 starts a looping clip
    // halfway through its second loop.
    Enter(index, std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f);
}

const std::string& Animator::GetCurrentStateName() const {
    // Static, so the returned reference stays valid. A state's name lives in the controller
    // instead, so copy it if it is needed after SetController.
    static const std::string none;
    return current >= 0 ? graph->states[static_cast<std::size_t>(current)].name : none;
}

bool Animator::IsInState(std::string_view stateName) const {
    return current >= 0 && graph->states[static_cast<std::size_t>(current)].name == stateName;
}

// Multiplies the speeds of the state and the animator and, if the state names one, a float
// parameter: 2 * 0.5 * 1.5 = 1.5. A negative product gives 0, so clips do not run backwards.
float Animator::currentSpeed() const {
    if (current < 0) return 0.0f;
    const State& state = states[static_cast<std::size_t>(current)];
    float result = graph->states[static_cast<std::size_t>(current)].speed * speed;
    if (state.speedParameter >= 0)
        result *= values[static_cast<std::size_t>(state.speedParameter)].floatValue;
    return result > 0.0f ? result : 0.0f;  // also turns NaN into 0
}

// Entering the state that is already current counts as a new entry too: the time is set and the
// serial moves on.
void Animator::Enter(int state, double time) {
    current = state;
    stateTime = time;
    ++entrySerial;
}

// [SECTION] Playback

void Animator::Advance(float deltaSeconds) {
    if (current < 0) return;
    // Tried before the time moves, so the whole frame goes to the state just entered, and a chain
    // of transitions takes one frame for each link.
    TryTransitions();
    // In clip lengths: 0.02 s at speed 1.5 on a clip of 0.5 s is a step of 0.06.
    const double step =
        static_cast<double>(deltaSeconds) * currentSpeed() / states[static_cast<std::size_t>(current)].length;
    // Also catches NaN. At speed 0 transitions are still tried above, but no events fire.
    if (!(step > 0.0)) return;
    const double previous = stateTime;
    stateTime += step;
    // Kept last, because a handler may enter another state or swap the controller; nothing here
    // may touch the time afterwards.
    PlayClip(previous, stateTime);
}

bool Animator::Holds(const Transition& transition) const {
    if (!transition.valid) return false;
    // stateTime does not wrap, so an exit time of 2.5 means two and a half loops. Once passed it
    // stays passed, and the transition can fire on any later frame when its conditions hold.
    if (transition.hasExitTime && stateTime < transition.exitTime) return false;
    for (const Condition& condition : transition.conditions) {
        const Value& value = values[static_cast<std::size_t>(condition.parameter)];
        const bool isInt = value.type == AnimatorParameterType::Int;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value.boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !value.boolValue;
                break;
            case AnimatorConditionMode::Greater:
                holds =
                    isInt ? value.intValue > condition.intThreshold : value.floatValue > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds =
                    isInt ? value.intValue < condition.intThreshold : value.floatValue < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value.intValue == condition.intThreshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value.intValue != condition.intThreshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Any-state transitions go before the state's own, and within each list the first that holds wins,
// so the authored order is the priority.
bool Animator::TryTransitions() {
    for (const Transition& transition : anyStateTransitions) {
        // Otherwise a lasting condition, such as a bool that stays true, would restart the
        // destination state on every frame. A state's own transitions are not filtered this way.
        if (transition.destination == current && !transition.canTransitionToSelf) continue;
        if (Holds(transition)) {
            Fire(transition);
            return true;
        }
    }
    for (const Transition& transition : states[static_cast<std::size_t>(current)].transitions) {
        if (Holds(transition)) {
            Fire(transition);
            return true;
        }
    }
    return false;
}

void Animator::Fire(const Transition& transition) {
    // The triggers it tested are used up; triggers it did not test stay set for a later transition.
    for (const Condition& condition : transition.conditions) {
        Value& value = values[static_cast<std::size_t>(condition.parameter)];
        // Other parameter types keep their values.
        if (value.type == AnimatorParameterType::Trigger) value.boolValue = false;
    }
    // The new state starts at 0; time that ran past an exit time is not carried over.
    Enter(transition.destination, 0.0);
}

// Fires the events between the two times in order of time, and stops as soon as Deliver reports
// that playback has changed.
void Animator::PlayClip(double previous, double next) {
    const std::shared_ptr<const AnimatorController> keep = graph;  // a handler may swap the controller
    const int playing = current;
    const State& state = states[static_cast<std::size_t>(playing)];
    if (state.eventOrder.empty()) return;
    const std::vector<AnimationEvent>& events = keep->states[static_cast<std::size_t>(playing)].clip.events;
    // Only a new controller rebuilds these tables, and it stops the loops below before they are read again.
    const std::vector<int>& order = state.eventOrder;
    const std::vector<float>& times = state.eventTimes;

    if (!keep->states[static_cast<std::size_t>(playing)].clip.loop) {
        const double from = std::min(previous, 1.0);
        const double to = std::min(next, 1.0);
        for (int index : order) {
            const double at = times[static_cast<std::size_t>(index)];
            // The range leaves out its end, so an event at exactly 1 needs the second test. From
            // 0.9 to 1.2, to is cut to 1 and the event fires; on the next frame from is already 1,
            // so it does not repeat.
            const bool passed = (from <= at && at < to) || (at == 1.0 && from < 1.0 && to >= 1.0);
            if (passed && !Deliver(events[static_cast<std::size_t>(index)].name)) return;
        }
        return;
    }
    double firstLoop = std::floor(previous);
    const double lastLoop = std::floor(next);
    if (lastLoop - firstLoop >= kMaxLoopsPerFrame) {
        Log::Warning("Animator of '" + name() + "' looped its clip more than " +
                     std::to_string(static_cast<int>(kMaxLoopsPerFrame)) +
                     " times in one frame; the extra loops fire no events");
        // The latest loops are kept: going from 0 to 5000 starts at 4001 and runs 1000 passes.
        firstLoop = lastLoop - kMaxLoopsPerFrame + 1.0;
    }
    // Going from 0.9 to 2.2 with an event at 0.25, loop 0 gives 0.25, already past; loop 1 gives
    // 1.25, which fires; loop 2 gives 2.25, which is still ahead.
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (int index : order) {
            const double at = loop + times[static_cast<std::size_t>(index)];
            if (at < previous || at >= next) continue;
            if (!Deliver(events[static_cast<std::size_t>(index)].name)) return;
        }
    }
}

// Sends one event to the object's components and returns whether PlayClip may go on. The name
// belongs to the controller, which PlayClip keeps alive even if a handler swaps it.
bool Animator::Deliver(const std::string& eventName) {
    const std::uint64_t serial = entrySerial;
    GameObject& object = gameObject();
    // A handler may add or destroy components, so the list is copied as Refs first. Components
    // added during delivery do not get this event.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object.componentCount());
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        receivers.emplace_back(&object.GetComponentAt(i));
    // The serial is not checked inside this loop: when one handler changes the state, the
    // remaining receivers still get the current event and only later events are dropped.
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || component->isMarkedForDestruction()) continue;
        // An exception is logged for its own component, so the receivers after it still get the
        // event.
        try {
            ComponentHooks::AnimationEvent(*component, eventName);
        } catch (const std::exception& e) {
            Log::Error("Exception in OnAnimationEvent of '" + component->name() + "': " + e.what());
        } catch (...) {
            Log::Error("Exception in OnAnimationEvent of '" + component->name() + "'");
        }
    }
    // A handler that switched the animator off, played another state or swapped the controller ends
    // this frame's events.
    return entrySerial == serial && isActiveAndEnabled();
}
