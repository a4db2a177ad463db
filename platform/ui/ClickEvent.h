#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

// The listeners of a click. A listener is removed by the handle AddListener returned, or, for a member
// function, by the same (instance, function) pair that added it, so OnEnable's AddListener(this, &X::OnY)
// pairs with OnDisable's RemoveListener(this, &X::OnY). Listeners added during Invoke wait for the next
// one; listeners removed during it are not called. The instance must outlive its subscription.
class ClickEvent {
public:
    using Handle = std::uint64_t;  // 0 is never a valid handle

    Handle AddListener(std::function<void()> listener) { return Add(std::move(listener), nullptr, {}); }

    template <class C>
    Handle AddListener(C* instance, void (C::*method)()) {
        return Add([instance, method] { (instance->*method)(); }, instance, KeyOf(method));
    }

    // Harmless for an unknown or already removed handle.
    void RemoveListener(Handle handle) {
        for (auto& entry : entries) {
            if (entry.handle == handle) entry.handle = 0;
        }
        Compact();
    }

    // Removes the latest listener added with this pair; false when there is none.
    template <class C>
    bool RemoveListener(C* instance, void (C::*method)()) {
        const MethodKey key = KeyOf(method);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->handle != 0 && it->instance == instance && it->method == key) {
                it->handle = 0;
                Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& entry : entries) entry.handle = 0;
        Compact();
    }

    int listenerCount() const {
        int live = 0;
        for (const auto& entry : entries) live += entry.handle != 0;
        return live;
    }

    void Invoke() {
        ++invoking;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries[i].handle == 0) continue;
            auto listener = entries[i].listener;  // a copy: the list may grow while it runs
            listener();
        }
        --invoking;
        Compact();
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        Handle handle;
        std::function<void()> listener;
        const void* instance;
        MethodKey method;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member function pointer larger than expected");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Handle Add(std::function<void()> listener, const void* instance, MethodKey method) {
        const Handle handle = ++lastHandle;
        entries.push_back({handle, std::move(listener), instance, method});
        return handle;
    }

    void Compact() {
        if (invoking == 0) std::erase_if(entries, [](const Entry& entry) { return entry.handle == 0; });
    }

    std::vector<Entry> entries;
    Handle lastHandle = 0;
    int invoking = 0;
};
