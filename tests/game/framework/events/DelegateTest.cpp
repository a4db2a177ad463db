/*
 * Checks that two delegates are equal exactly when instance and function match, and that calling
 * one runs the bound function on its instance. The last test shows what the identity is for: a
 * listener is removed through a freshly built delegate that has to equal the one added. The free
 * functions count into one global, so a test sets it to 0 before it relies on the count.
 */
#include "game/framework/events/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/framework/events/AEvent.h"
#include "game/framework/events/EventManager.h"

namespace {

int freeCalls = 0;
// FreeA and FreeB do the same work; the tests tell them apart by address, so they must stay two
// functions.
void FreeA() {
    ++freeCalls;
}
void FreeB() {
    ++freeCalls;
}

struct Widget {
    int hits = 0;
    void OnA() { ++hits; }
    // Adds 10 where OnA adds 1, so the total tells which one ran.
    void OnB() { hits += 10; }
    void OnConst() const { ++constHits; }
    mutable int constHits = 0;
};

struct Shape {
    virtual ~Shape() = default;
    virtual void OnHit() { which = "shape"; }
    std::string which;
};
struct Circle final : Shape {
    void OnHit() override { which = "circle"; }
};

using Handler = Delegate<void()>;

TEST(Delegate, IdentityIsTheInstanceAndTheFunction) {
    Widget w1, w2;
    struct Case {
        const char* what;
        Handler a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same instance, same member", Handler(&w1, &Widget::OnA), Handler(&w1, &Widget::OnA), true},
        {"other instance", Handler(&w1, &Widget::OnA), Handler(&w2, &Widget::OnA), false},
        {"other member", Handler(&w1, &Widget::OnA), Handler(&w1, &Widget::OnB), false},
        {"const member", Handler(&w1, &Widget::OnConst), Handler(&w1, &Widget::OnConst), true},
        {"same free function", Handler(&FreeA), Handler(&FreeA), true},
        {"other free function", Handler(&FreeA), Handler(&FreeB), false},
        {"free against member", Handler(&FreeA), Handler(&w1, &Widget::OnA), false},
        {"empty against empty", Handler(), Handler(), true},
        {"empty against bound", Handler(), Handler(&FreeA), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        // Compared the other way round too, as equality must be symmetric even for a free function
        // against a member.
        EXPECT_EQ(c.b == c.a, c.equal) << c.what;
    }
}

TEST(Delegate, CallsTheBoundFunctionOnItsInstance) {
    // On the heap: GCC 12 at -O3 follows the call into a stack object and warns of a read before its
    // initialisation that does not happen.
    const auto owned = std::make_unique<Widget>();
    Widget& widget = *owned;
    Handler(&widget, &Widget::OnB)();
    Handler(&widget, &Widget::OnConst)();
    EXPECT_EQ(widget.hits, 10);
    EXPECT_EQ(widget.constHits, 1);

    // A virtual member reached through the base dispatches on the object.
    Circle circle;
    Handler(static_cast<Shape*>(&circle), &Shape::OnHit)();
    EXPECT_EQ(circle.which, "circle");

    freeCalls = 0;
    // The braces matter: with round ones this line would declare a reference named FreeA instead
    // of calling it.
    Handler{&FreeA}();
    Handler{+[] { ++freeCalls; }}();
    EXPECT_EQ(freeCalls, 2);

    const Handler empty;
    EXPECT_FALSE(empty);
    empty();  // harmless
    EXPECT_TRUE(Handler(&FreeA));
}

// How components subscribe: `this` and a private member, added and removed by the same expression.
class PingEvent final : public AEvent<> {};

class Subscriber {
public:
    // OnPing is private, so its address can be taken only inside the class; the event can call it
    // all the same.
    void Enable() { EventManager::Get<PingEvent>().AddListener(this, &Subscriber::OnPing); }
    void Disable() { EventManager::Get<PingEvent>().RemoveListener(this, &Subscriber::OnPing); }
    int pings = 0;

private:
    void OnPing() { ++pings; }
};

TEST(Delegate, ASubscriberRemovesExactlyWhatItAdded) {
    Subscriber first, second;
    first.Enable();
    second.Enable();
    EventManager::Get<PingEvent>().AddListener(&FreeA);
    freeCalls = 0;

    // The second subscriber uses the same function on another instance, so it must survive this
    // removal.
    first.Disable();
    EventManager::Get<PingEvent>().Execute();
    EXPECT_EQ(first.pings, 0);
    EXPECT_EQ(second.pings, 1);
    EXPECT_EQ(freeCalls, 1);

    EventManager::Get<PingEvent>().RemoveListener(&FreeB);  // another free function: nothing removed
    EventManager::Get<PingEvent>().RemoveListener(&FreeA);
    second.Disable();
    EXPECT_EQ(EventManager::Get<PingEvent>().ListenerCount(), 0);
}

}  // namespace
