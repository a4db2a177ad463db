#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Behaviour.h"

// Plays an AnimatorController on its object: holds the parameter values, the current state and its
// normalized time, and delivers the clip events as OnAnimationEvent(name) to every component of its
// object. Every animator advances once per frame in the FrameHook::Tweens point (after Update, the
// routines and the tweens, before LateUpdate), in the order the animators woke, while it is active and
// enabled, on Time's scaled delta. One pass: the transitions are tried (at most one fires), then the
// state's clip moves on by delta × speed and its events fire. See docs/engine.md, "Animation".
//
// Parameters are reached by name; an unknown name or a wrong type is logged once per animator and name,
// and the call does nothing (a getter returns the type's zero). Without a controller every state query
// answers "no state".
class Animator final : public Behaviour {
public:
    ~Animator() override;

    // Parameters go to their defaults and the default state starts at time 0. nullptr leaves it idle.
    // A transition or speed that names a missing state or parameter is logged here and never fires.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return graph.get(); }

    float speed = 1.0f;  // multiplies the speed of every state; 0 freezes playback (transitions still run)

    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;  // also tells whether a trigger is still set
    // A trigger stays set until a transition that tests it fires (which clears it) or ResetTrigger.
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    bool HasParameter(std::string_view parameter) const;

    // Jumps to the state at once, at normalizedTime (0 = the clip's start); its events at or after that
    // time fire as playback passes them. An unknown state is logged and the animator stays where it is.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    const std::string& GetCurrentStateName() const;  // empty without a controller
    bool IsInState(std::string_view stateName) const;
    // Time in the current state in clip lengths: 1.5 is halfway through the second loop. A clip that does
    // not loop keeps counting past 1 while it holds its last frame.
    float normalizedTime() const { return static_cast<float>(stateTime); }
    // The current state's playback speed now: its speed × its speed parameter × speed, never below 0.
    float currentSpeed() const;

protected:
    void Awake() override;      // joins the engine's animators
    void OnDestroy() override;  // leaves them

private:
    friend class AnimatorSystem;

    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
    };
    struct Condition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        int parameter = -1;
        float threshold = 0.0f;
        int intThreshold = 0;
    };
    struct Transition {
        int destination = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        bool canTransitionToSelf = false;
        bool valid = true;  // false: it names something the controller lacks, it never fires
    };
    struct State {
        int speedParameter = -1;
        float length = 1.0f;
        std::vector<int> eventOrder;  // the clip's events sorted by time
        std::vector<float> eventTimes;
        std::vector<Transition> transitions;
    };

    void Advance(float deltaSeconds);  // one frame's pass, called by AnimatorSystem
    void Enter(int state, double time);
    bool TryTransitions();
    bool Holds(const Transition& transition) const;
    void Fire(const Transition& transition);
    void PlayClip(double previous, double next);
    bool Deliver(const std::string& eventName);  // false once the animator or its state changed

    Transition Resolve(const AnimatorTransition& authored, const std::string& from) const;
    int FindParameter(std::string_view parameter, AnimatorParameterType type, bool setter) const;
    void Warn(std::string_view parameter, std::string_view problem) const;

    std::shared_ptr<const AnimatorController> graph;
    std::vector<Value> values;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
    int current = -1;
    double stateTime = 0.0;         // normalized, since the state was entered
    std::uint64_t entrySerial = 0;  // changes with every state entry, so a handler's Play stops the events
    mutable std::vector<std::string> warnedNames;
};
