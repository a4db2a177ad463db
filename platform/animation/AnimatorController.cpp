/*
 * Builds the shared animation graph in two ways, through chained Add calls in code or from JSON
 * text, and looks up its parameters and states by name. Both ways append to the same public
 * vectors, so order matters: a state's position is its index, and lookups return the first match.
 * The Add calls store names without checking for duplicates, and transition destinations stay
 * plain text here. The JSON path is all or nothing: the helpers throw on bad input, and FromJson
 * turns that into one logged error and a null result.
 */
#include "platform/animation/AnimatorController.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

// Appends one condition and returns the transition itself so calls can be chained: When(Greater,
// "speed", 0.1f).When(If, "grounded") leaves two conditions on the same transition. The parameter
// name is not looked up here.
AnimatorTransition& AnimatorTransition::When(AnimatorConditionMode mode, std::string parameter,
                                             float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

// Sets the flag together with the value, because exitTime already holds 1.0 by default and so
// cannot show by itself whether an exit time was asked for.
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

// A second parameter with the same name is still appended, but FindParameter keeps returning the
// earlier one.
AnimatorController& AnimatorController::AddFloat(std::string parameter, float defaultValue) {
    AnimatorParameter added{std::move(parameter), AnimatorParameterType::Float};
    added.defaultFloat = defaultValue;
    parameters.push_back(std::move(added));
    return *this;
}

AnimatorController& AnimatorController::AddInteger(std::string parameter, int defaultValue) {
    AnimatorParameter added{std::move(parameter), AnimatorParameterType::Int};
    added.defaultInt = defaultValue;
    parameters.push_back(std::move(added));
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string parameter, bool defaultValue) {
    AnimatorParameter added{std::move(parameter), AnimatorParameterType::Bool};
    added.defaultBool = defaultValue;
    parameters.push_back(std::move(added));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameter) {
    parameters.push_back({std::move(parameter), AnimatorParameterType::Trigger});
    return *this;
}

// The new state's index is the old size of the vector. Existing indices stay valid because states
// are only appended, while growth may move the elements themselves.
AnimatorState& AnimatorController::AddState(std::string stateName, AnimationClip clip) {
    AnimatorState state;
    state.name = std::move(stateName);
    state.clip = std::move(clip);
    states.push_back(std::move(state));
    return states.back();
}

// Only the source has to exist already. The destination is stored unchecked, so two states can
// lead to each other whichever is added first.
AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string to) {
    const int index = FindStateIndex(from);
    if (index < 0) {
        // Content built in code: a typo here is the author's mistake, but it must not bring the game down.
        Log::Error("AddTransition: no state named '" + std::string(from) + "' in animator controller '" +
                   name + "'; add the state first");
        // The caller will usually chain When or ExitTime onto the result, so it needs a real
        // object even on failure. This one belongs to no controller, and each thread has its own.
        static thread_local AnimatorTransition discarded;
        // Reset on each failed call, otherwise conditions chained after an earlier failure would
        // pile up in it.
        discarded = AnimatorTransition{};
        return discarded;
    }
    AnimatorTransition transition;
    transition.destination = std::move(to);
    states[static_cast<std::size_t>(index)].transitions.push_back(std::move(transition));
    return states[static_cast<std::size_t>(index)].transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    AnimatorTransition transition;
    transition.destination = std::move(to);
    anyStateTransitions.push_back(std::move(transition));
    return anyStateTransitions.back();
}

// The pointer refers into the parameters vector, so adding a parameter can invalidate it. Null
// means the name is not there.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (const AnimatorParameter& candidate : parameters) {
        if (candidate.name == parameter) return &candidate;
    }
    return nullptr;
}

int AnimatorController::FindStateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// With states "idle" and "run", an empty defaultState gives 0, "run" gives 1, and "jump" gives -1.
// A misspelled default therefore looks the same to the caller as a controller without states.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    return FindStateIndex(defaultState);
}

// [SECTION] JSON

namespace {

using Json = nlohmann::json;

// The match is exact and case-sensitive: "Float" throws, and through FromJson that rejects the
// whole controller.
AnimatorParameterType ParameterTypeFrom(const std::string& text) {
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "int") return AnimatorParameterType::Int;
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "trigger") return AnimatorParameterType::Trigger;
    throw std::runtime_error("unknown parameter type '" + text + "'");
}

AnimatorConditionMode ConditionModeFrom(const std::string& text) {
    if (text == "if") return AnimatorConditionMode::If;
    if (text == "ifNot") return AnimatorConditionMode::IfNot;
    if (text == "greater") return AnimatorConditionMode::Greater;
    if (text == "less") return AnimatorConditionMode::Less;
    if (text == "equals") return AnimatorConditionMode::Equals;
    if (text == "notEqual") return AnimatorConditionMode::NotEqual;
    throw std::runtime_error("unknown condition mode '" + text + "'");
}

// "to" is required, as are "mode" and "parameter" in each condition; at() throws when one is
// missing. A missing threshold becomes 0.
AnimatorTransition TransitionFrom(const Json& entry) {
    AnimatorTransition transition;
    transition.destination = entry.at("to").get<std::string>();
    if (entry.contains("conditions")) {
        for (const Json& condition : entry.at("conditions")) {
            transition.When(ConditionModeFrom(condition.at("mode").get<std::string>()),
                            condition.at("parameter").get<std::string>(), condition.value("threshold", 0.0f));
        }
    }
    // ExitTime is called only when the key is present, so an explicit 0 still sets hasExitTime,
    // while leaving the key out does not.
    if (entry.contains("exitTime")) transition.ExitTime(entry.at("exitTime").get<float>());
    transition.canTransitionToSelf = entry.value("canTransitionToSelf", false);
    return transition;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view sourceName) {
    // Parsing and all reading happen inside the try. The controller is held only by a local
    // pointer until the return, so a failure halfway through destroys the partial one.
    try {
        const Json root = Json::parse(text);
        auto controller = std::make_shared<AnimatorController>(root.value("name", std::string(sourceName)));
        if (root.contains("parameters")) {
            for (const Json& entry : root.at("parameters")) {
                AnimatorParameter parameter;
                parameter.name = entry.at("name").get<std::string>();
                parameter.type = ParameterTypeFrom(entry.at("type").get<std::string>());
                // The default is read as the declared type, so the type must be known first. A
                // bool needs true or false, and a number there throws. Without the key, the zero
                // or false from AnimatorParameter stays.
                if (entry.contains("default")) {
                    switch (parameter.type) {
                        case AnimatorParameterType::Float:
                            parameter.defaultFloat = entry.at("default").get<float>();
                            break;
                        case AnimatorParameterType::Int:
                            parameter.defaultInt = entry.at("default").get<int>();
                            break;
                        case AnimatorParameterType::Bool:
                            parameter.defaultBool = entry.at("default").get<bool>();
                            break;
                        // A trigger has no default to store; a "default" given for one is ignored.
                        case AnimatorParameterType::Trigger:
                            break;
                    }
                }
                controller->parameters.push_back(std::move(parameter));
            }
        }
        // "states" must be present, but an empty array is accepted and makes DefaultStateIndex
        // return -1.
        for (const Json& entry : root.at("states")) {
            AnimatorState state;
            state.name = entry.at("name").get<std::string>();
            const Json& clip = entry.at("clip");
            // An unnamed clip takes its state's name, which is why the state's name is read first.
            state.clip.name = clip.value("name", state.name);
            state.clip.length = clip.at("length").get<float>();
            state.clip.loop = clip.value("loop", false);
            if (clip.contains("events")) {
                for (const Json& event : clip.at("events")) {
                    state.clip.events.push_back(
                        {event.at("name").get<std::string>(), event.at("time").get<float>()});
                }
            }
            state.speed = entry.value("speed", 1.0f);
            state.speedParameter = entry.value("speedParameter", std::string());
            if (entry.contains("transitions")) {
                for (const Json& transition : entry.at("transitions")) {
                    // Destinations are not checked, so a state may point to one that comes later
                    // in the text.
                    state.transitions.push_back(TransitionFrom(transition));
                }
            }
            controller->states.push_back(std::move(state));
        }
        if (root.contains("anyState")) {
            for (const Json& transition : root.at("anyState")) {
                controller->anyStateTransitions.push_back(TransitionFrom(transition));
            }
        }
        // Stored as text only; DefaultStateIndex resolves it on each call.
        controller->defaultState = root.value("defaultState", std::string());
        return controller;
    } catch (const std::exception& e) {
        // Uses sourceName because the failure may have come before any controller or name existed.
        Log::Error("Animator controller '" + std::string(sourceName) + "' could not be read: " + e.what());
        return nullptr;
    }
}
