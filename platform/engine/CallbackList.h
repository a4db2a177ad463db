#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A plain list of callbacks with removal by the handle Add returned. Callbacks added while the list
// runs wait for the next Invoke; callbacks removed while it runs are not called.
template <class... Args>
class CallbackList {
public:
    using Handle = std::uint64_t;  // 0 is never a valid handle

    Handle Add(std::function<void(Args...)> callback) {
        const Handle handle = ++lastHandle;
        entries.push_back({handle, std::move(callback)});
        return handle;
    }

    // Harmless for an unknown or already removed handle.
    void Remove(Handle handle) {
        for (auto& entry : entries) {
            if (entry.handle == handle) entry.handle = 0;
        }
        if (invoking == 0) Compact();
    }

    void Invoke(Args... args) {
        ++invoking;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries[i].handle == 0) continue;
            auto callback = entries[i].callback;  // a copy: the entry may move while it runs
            callback(args...);
        }
        if (--invoking == 0) Compact();
    }

    void Clear() {
        for (auto& entry : entries) entry.handle = 0;
        if (invoking == 0) Compact();
    }

    std::size_t size() const {
        std::size_t live = 0;
        for (const auto& entry : entries) live += entry.handle != 0;
        return live;
    }

private:
    struct Entry {
        Handle handle;
        std::function<void(Args...)> callback;
    };

    void Compact() {
        std::erase_if(entries, [](const Entry& entry) { return entry.handle == 0; });
    }

    std::vector<Entry> entries;
    Handle lastHandle = 0;
    int invoking = 0;
};
