#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ImmediateGui.h"

class DebugConsole;

// An options object the console lists: it adds its values and actions when the console starts.
class DebugConsoleOptions {
public:
    virtual ~DebugConsoleOptions() = default;
    virtual void Register(DebugConsole& console) = 0;
};

// The in-game debug console of developer builds: it lists an options object's values and actions by
// category on the developer overlay while it is open. Values are shown as text and set from text through
// the options' own setters; actions are buttons. The window host opens and closes it with F1.
class DebugConsole final : public Behaviour, public IImmediateGuiPanel {
public:
    enum class Kind { Action, Int, Float, Bool };

    struct Entry {
        std::string category;
        std::string name;
        Kind kind = Kind::Action;
        std::function<void()> run;                                   // actions
        std::function<std::string()> get;                            // values, as text
        std::function<bool(const std::string& text)> set;            // false: the text is no such value
        std::string edit;                                            // the text field's contents
    };

    // Makes the options object when the console starts; the console keeps it.
    std::function<std::unique_ptr<DebugConsoleOptions>()> createOptions;

    // The console of the running scene, or none.
    static DebugConsole* Current();
    // What F1 does in the window: opens a closed console, closes an open one. Nothing without a console.
    static void ToggleCurrent();

    void AddAction(const std::string& category, const std::string& name, std::function<void()> run);
    void AddInt(const std::string& category, const std::string& name, std::function<int()> get,
                std::function<void(int)> set);
    void AddFloat(const std::string& category, const std::string& name, std::function<float()> get,
                  std::function<void(float)> set);
    void AddBool(const std::string& category, const std::string& name, std::function<bool()> get,
                 std::function<void(bool)> set);

    DebugConsoleOptions* Options() const { return options.get(); }
    const std::vector<Entry>& Entries() const { return entries; }
    std::vector<std::string> Categories() const;  // in the order of their first entry

    // By name: runs an action, or sets a value from text. False (logged) for an unknown name or bad text.
    bool Run(const std::string& name);
    bool SetValue(const std::string& name, const std::string& text);
    std::string ValueText(const std::string& name) const;  // empty for an unknown name or an action

    bool IsOpen() const { return open; }
    void SetOpen(bool value);

    void OnGUI(ImmediateGui& gui) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Entry* Find(const std::string& name);
    const Entry* Find(const std::string& name) const;
    void Add(Entry entry);

    std::unique_ptr<DebugConsoleOptions> options;
    std::vector<Entry> entries;
    bool open = false;
};
#endif
