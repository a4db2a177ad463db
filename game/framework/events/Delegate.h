#pragma once
#include <cstring>
#include <type_traits>
#include <utility>

namespace EventDetail {

template <class M>
struct MemberClass;
template <class C, class M>
struct MemberClass<M C::*> {
    using type = C;
};

}  // namespace EventDetail

template <class Signature>
class Delegate;

// A handler whose identity is (instance, function): the expression that added it also removes it, so
// AddListener(this, &X::OnFoo) pairs with RemoveListener(this, &X::OnFoo). Holds no ownership; the instance
// must outlive the subscription (unsubscribe in OnDisable). A default-made delegate is empty and never
// called.
template <class... Args>
class Delegate<void(Args...)> {
public:
    Delegate() = default;

    // A free function (or a captureless lambda with unary +). Parameters may be by value or const reference.
    template <class R, class... P>
    requires std::is_invocable_v<R (*)(P...), Args...>
    explicit Delegate(R (*function)(P...)) : ops(&FreeOps<R (*)(P...)>) { Store(function); }

    // A member function on an instance. Virtual functions dispatch on the instance at call time.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> &&
        std::is_convertible_v<C*, typename EventDetail::MemberClass<M>::type*> explicit Delegate(C* object,
                                                                                                 M method)
        : ops(&MemberOps<M>) {
        using Owner = typename EventDetail::MemberClass<M>::type;
        static_assert(std::is_invocable_v<M, Owner*, Args...>,
                      "the member function cannot take this event's payload");
        // Kept as a pointer to the function's own class, so the same object added through a derived pointer
        // and removed through it compares equal.
        instance = const_cast<void*>(static_cast<const void*>(static_cast<Owner*>(object)));
        Store(method);
    }

    explicit operator bool() const { return ops != nullptr; }

    void operator()(Args... args) const {
        if (ops) ops->invoke(instance, function, std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.ops != b.ops || a.instance != b.instance) return false;
        return a.ops == nullptr || a.ops->equal(a.function, b.function);
    }

private:
    // Large enough for a member function pointer on every ABI we build for (two words on Itanium).
    struct alignas(void*) Storage {
        unsigned char bytes[2 * sizeof(void*)] = {};
    };

    struct Ops {
        void (*invoke)(void* instance, const Storage& function, Args&&... args);
        bool (*equal)(const Storage& a, const Storage& b);
    };

    template <class F>
    static F Load(const Storage& storage) {
        F f;
        std::memcpy(static_cast<void*>(&f), storage.bytes, sizeof(F));
        return f;
    }

    template <class F>
    void Store(F f) {
        static_assert(sizeof(F) <= sizeof(Storage::bytes) && std::is_trivially_copyable_v<F>);
        std::memcpy(function.bytes, static_cast<const void*>(&f), sizeof(F));
    }

    template <class F>
    static bool Equal(const Storage& a, const Storage& b) {
        return Load<F>(a) == Load<F>(b);
    }

    template <class F>
    static void InvokeFree(void*, const Storage& function, Args&&... args) {
        Load<F>(function)(std::forward<Args>(args)...);
    }

    template <class M>
    static void InvokeMember(void* object, const Storage& function, Args&&... args) {
        using Owner = typename EventDetail::MemberClass<M>::type;
        (static_cast<Owner*>(object)->*Load<M>(function))(std::forward<Args>(args)...);
    }

    template <class F>
    static constexpr Ops FreeOps{&InvokeFree<F>, &Equal<F>};
    template <class M>
    static constexpr Ops MemberOps{&InvokeMember<M>, &Equal<M>};

    const Ops* ops = nullptr;
    void* instance = nullptr;
    Storage function;
};
