#pragma once
#include <map>
#include <string>

// What every remote-configuration service offers the game: its current values by key, read as text, as a
// number or as a flag. A key that is absent, or whose text is not of the asked kind, gives the default.
// Read-only and main thread only; how the values got there (a fetch, a cache, a stand-in) is the
// service's own business.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    // The text read whole as a decimal number ("25", "-1.5", "2e3"); anything else gives the default.
    virtual double GetNumber(const std::string& key, double defaultValue = 0.0) const = 0;
    // "true" / "false" in any letter case, or "1" / "0"; anything else gives the default.
    virtual bool GetFlag(const std::string& key, bool defaultValue = false) const = 0;
};

namespace RemoteValueText {
// The conversions RemoteValues promises, for services that keep their values as text.
bool ToNumber(const std::string& text, double& number);
bool ToFlag(const std::string& text, bool& flag);
}  // namespace RemoteValueText

// A stand-in's value table: implements RemoteValues over texts set by tests or settings.
template <class Interface>
class RemoteValueTable : public Interface {
public:
    void SetValue(const std::string& key, std::string text) { values[key] = std::move(text); }
    void RemoveValue(const std::string& key) { values.erase(key); }
    void ClearValues() { values.clear(); }

    bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override {
        const auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
    double GetNumber(const std::string& key, double defaultValue = 0.0) const override {
        const auto found = values.find(key);
        double number = 0.0;
        return found != values.end() && RemoteValueText::ToNumber(found->second, number) ? number
                                                                                         : defaultValue;
    }
    bool GetFlag(const std::string& key, bool defaultValue = false) const override {
        const auto found = values.find(key);
        bool flag = false;
        return found != values.end() && RemoteValueText::ToFlag(found->second, flag) ? flag : defaultValue;
    }

private:
    std::map<std::string, std::string> values;
};
