#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The authored side of an Animator: its parameters and a small graph of states, each playing one clip.
// Content builds one per character model (in code, or read from JSON) and many animators share it
// through a shared_ptr; it is not changed once an animator uses it. Transitions are instant: headless
// there is nothing to blend, and the game only reads states, times and events.

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A named moment of a clip, delivered as OnAnimationEvent(name) each time playback passes it.
struct AnimationEvent {
    std::string name;
    float normalizedTime = 0.0f;  // 0 = the clip's start, 1 = its end
};

struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {})
        : name(std::move(name)), length(length), loop(loop), events(std::move(events)) {}

    std::string name;
    float length = 1.0f;  // seconds at speed 1; below minimumLength it is logged and raised to it
    bool loop = false;    // a looping clip starts again at its end; a clip that does not loop holds its end
    std::vector<AnimationEvent> events;

    static constexpr float minimumLength = 0.001f;
};

enum class AnimatorConditionMode {
    If = 0,        // bool true, or trigger set
    IfNot = 1,     // bool false
    Greater = 2,   // float or int above threshold
    Less = 3,      // float or int below threshold
    Equals = 4,    // int equal to threshold
    NotEqual = 5,  // int not equal to threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;  // for the int modes it is rounded to the nearest integer
};

struct AnimatorTransition {
    std::string destination;                    // a state's name
    std::vector<AnimatorCondition> conditions;  // all must hold; none at all needs an exit time
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalized time of the source state from which it may fire
    bool canTransitionToSelf = false;  // any-state transitions only: may restart the state it is in

    AnimatorTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f);
    AnimatorTransition& ExitTime(float normalizedTime);
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;          // playback speed; 0 holds the clip where it is, negative counts as 0
    std::string speedParameter;  // a float parameter multiplying speed; empty: speed alone
    std::vector<AnimatorTransition> transitions;  // tried in order; the first that holds wins
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's own
    std::string defaultState;                             // empty: the first state

    explicit AnimatorController(std::string name = {}) : name(std::move(name)) {}

    // Builders for content. A reference they return is valid until the next Add call.
    AnimatorController& AddFloat(std::string parameter, float defaultValue = 0.0f);
    AnimatorController& AddInteger(std::string parameter, int defaultValue = 0);
    AnimatorController& AddBool(std::string parameter, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string parameter);
    AnimatorState& AddState(std::string stateName, AnimationClip clip);
    // A transition from the state named from (which must have been added) to the state named to.
    AnimatorTransition& AddTransition(std::string_view from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);

    const AnimatorParameter* FindParameter(std::string_view parameter) const;
    int FindStateIndex(std::string_view stateName) const;  // -1 when there is none
    // The state an animator starts in: defaultState, or the first one; -1 without states.
    int DefaultStateIndex() const;

    // Reads a controller from JSON text (the form is in docs/engine.md, "Animation"). Bad text or a
    // malformed entry is logged with sourceName and gives nullptr; it never throws.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string_view sourceName);
};
