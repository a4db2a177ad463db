#pragma once
#include <type_traits>
#include <vector>

#include "game/framework/events/Delegate.h"
#include "game/framework/events/IEvent.h"
#include "game/framework/events/MulticastDelegate.h"
#include "game/framework/events/ScopedConnection.h"
#include "platform/engine/Ref.h"

class GameObject;

namespace EventDetail {

// How a payload reaches handlers: numbers, enums and references as declared, anything else by const
// reference. Components are declared as references (AEvent<DiggableGround&, float>) and are valid for
// the call only: a handler that keeps one keeps a Ref.
template <class T>
using Param = std::conditional_t<std::is_scalar_v<T> || std::is_reference_v<T>, T, const T&>;

}  // namespace EventDetail

template <class... T>
class AEvent;

// Base of every event class and the form of the events without payload. Delivery is synchronous, in the
// order of addition, over the handler list as it stood when Execute began; a handler may add, remove or
// raise events (a nested raise delivers at once). Main thread only.
template <>
class AEvent<> : public IEvent {
public:
    using Handler = Delegate<void()>;

    // Appends the handler; the same handler added twice is called twice. With a subscriber object, the
    // pair is recorded and dropped by the first Execute that finds the object destroyed or inactive;
    // a subscriber that already has a pair recorded is refused (nothing is added).
    void AddListener(const Handler& handler, GameObject* subscriber = nullptr);

    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    void AddListener(C* instance, M method, GameObject* subscriber = nullptr) {
        AddListener(Handler(instance, method), subscriber);
    }
    template <class R, class... P>
    void AddListener(R (*function)(P...), GameObject* subscriber = nullptr) {
        AddListener(Handler(function), subscriber);
    }

    // Removes the last occurrence of the handler; an absent handler changes nothing. With a subscriber
    // object, nothing happens unless that object has a recorded pair, which is dropped.
    void RemoveListener(const Handler& handler, GameObject* subscriber = nullptr);

    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    void RemoveListener(C* instance, M method, GameObject* subscriber = nullptr) {
        RemoveListener(Handler(instance, method), subscriber);
    }
    template <class R, class... P>
    void RemoveListener(R (*function)(P...), GameObject* subscriber = nullptr) {
        RemoveListener(Handler(function), subscriber);
    }

    // AddListener now, RemoveListener when the returned connection ends.
    template <class... H>
    ScopedConnection Connect(H... handler) {
        const Handler bound(handler...);
        AddListener(bound);
        return ScopedConnection([this, bound] { RemoveListener(bound); });
    }

    // Drops the pairs of destroyed or inactive subscriber objects, then calls every handler.
    void Execute();

    int ListenerCount() const { return callback.Count(); }

protected:
    AEvent() = default;

private:
    struct SubscriberHandler {
        Ref<GameObject> subscriber;
        Handler handler;
    };

    MulticastDelegate<void()> callback;
    std::vector<SubscriberHandler> subscriberHandlerDictionary;
};

// Base of the events with one, two or three payload values. Same delivery rules as the base; there is no
// subscriber object here. Its operations hide the base's no-argument ones on purpose: a payload event is
// heard and raised only with its payload.
template <class T1, class... Rest>
class AEvent<T1, Rest...> : public AEvent<> {
    static_assert(sizeof...(Rest) <= 2, "an event carries at most three values");

public:
    using Handler = Delegate<void(EventDetail::Param<T1>, EventDetail::Param<Rest>...)>;

    void AddListener(const Handler& handler) { callback.Add(handler); }
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    void AddListener(C* instance, M method) { AddListener(Handler(instance, method)); }
    template <class R, class... P>
    void AddListener(R (*function)(P...)) {
        AddListener(Handler(function));
    }

    // Removes the last occurrence of the handler; an absent handler changes nothing.
    void RemoveListener(const Handler& handler) { callback.RemoveLast(handler); }
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    void RemoveListener(C* instance, M method) { RemoveListener(Handler(instance, method)); }
    template <class R, class... P>
    void RemoveListener(R (*function)(P...)) {
        RemoveListener(Handler(function));
    }

    template <class... H>
    ScopedConnection Connect(H... handler) {
        const Handler bound(handler...);
        AddListener(bound);
        return ScopedConnection([this, bound] { RemoveListener(bound); });
    }

    void Execute(EventDetail::Param<T1> first, EventDetail::Param<Rest>... rest) {
        callback.Invoke(first, rest...);
    }

    int ListenerCount() const { return callback.Count(); }

protected:
    AEvent() = default;

private:
    MulticastDelegate<void(EventDetail::Param<T1>, EventDetail::Param<Rest>...)> callback;
};
