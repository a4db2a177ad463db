#pragma once
#include <functional>
#include <utility>

// Ends one subscription when it goes out of scope or is released, whichever comes first. Made by an
// event's Connect; moving it hands the subscription on. Keep it beside the handler's object, so the
// handler cannot outlive it: `digConnection = EventManager::Get<Dig>().Connect(this, &X::OnDig);`
class [[nodiscard]] ScopedConnection {
public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::function<void()> disconnect) : disconnect(std::move(disconnect)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : disconnect(std::exchange(other.disconnect, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Release();
            disconnect = std::exchange(other.disconnect, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Release(); }

    // Removes the handler now; later calls do nothing.
    void Release() {
        if (auto pending = std::exchange(disconnect, {})) pending();
    }

    explicit operator bool() const { return static_cast<bool>(disconnect); }

private:
    std::function<void()> disconnect;
};
