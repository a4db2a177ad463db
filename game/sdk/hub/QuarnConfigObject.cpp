/*
 * Moves settings between the asset, the QuarnConfig record and JSON through one table that pairs
 * each property name with a pointer to its private member. The two record conversions walk
 * QuarnConfigMembers() and look each name up in the table, ApplyJson does the same for the names a
 * JSON object brings, and Clear walks the table itself. LoadFile parses a file and passes the
 * result to ApplyJson on a fresh asset. A new setting therefore needs its row in the table before
 * JSON can set it.
 */
#include "game/sdk/hub/QuarnConfigObject.h"

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

// Every setting of the asset by its property name, with whether QuarnConfig carries it.
struct QuarnConfigObjectFields {
    using Object = QuarnConfigObject;

    // One row of the table. Exactly one of the three member pointers is set, and which one it is
    // tells the setting's kind; the code below tests them for null to choose how to read or write.
    struct Field {
        const char* name;
        std::string Object::*text = nullptr;
        bool Object::*flag = nullptr;
        float Object::*seconds = nullptr;
        // Clear resets rows by this mark, while the record conversions go by QuarnConfigMembers(),
        // so the two must name the same 31 settings.
        bool shared = false;
    };

    // The three makers leave the pointers of the other kinds null, which keeps the one-kind rule
    // for each row.
    static Field Text(const char* name, std::string Object::*member, bool shared = true) {
        return {name, member, nullptr, nullptr, shared};
    }
    static Field Flag(const char* name, bool Object::*member, bool shared = true) {
        return {name, nullptr, member, nullptr, shared};
    }
    // Never shared, since the record has only texts and switches and could not carry a number.
    static Field Seconds(const char* name, float Object::*member) { return {name, nullptr, nullptr, member, false}; }

    static const std::array<Field, 43>& All() {
        // Built once, on first use. The array size must equal the number of rows: a surplus
        // element would have a null name, which Find would hand to strcmp.
        static const std::array<Field, 43> fields = {
            Text("quarnlytics_gameId", &Object::_quarnlytics_gameId, false),
            Flag("quarnlytics_isEnabled", &Object::_quarnlytics_isEnabled),
            Text("usercentrics_settingsId", &Object::_usercentrics_settingsId),
            Flag("usercentrics_isGeoRuleset", &Object::_usercentrics_isGeoRuleset),
            Flag("usercentrics_debugMode", &Object::_usercentrics_debugMode, false),
            Text("adjust_appToken", &Object::_adjust_appToken),
            Text("adjust_firstLaunchEventToken", &Object::_adjust_firstLaunchEventToken),
            Flag("adjust_debugMode", &Object::_adjust_debugMode, false),
            Text("appsflyer_devKey", &Object::_appsflyer_devKey),
            Text("appsflyer_iosAppId", &Object::_appsflyer_iosAppId),
            Flag("appsflyer_getConversionData", &Object::_appsflyer_getConversionData, false),
            Flag("appsflyer_debugMode", &Object::_appsflyer_debugMode, false),
            Text("ironsource_appKeyAndroid", &Object::_ironsource_appKeyAndroid),
            Text("ironsource_appKeyIos", &Object::_ironsource_appKeyIos),
            Flag("ironsource_enableAdmob", &Object::_ironsource_enableAdmob),
            Text("ironsource_admobAppIdAndroid", &Object::_ironsource_admobAppIdAndroid),
            Text("ironsource_admobAppIdIos", &Object::_ironsource_admobAppIdIos),
            Text("firebase_googleServicesJson", &Object::_firebase_googleServicesJson),
            Text("firebase_googleServicesPlist", &Object::_firebase_googleServicesPlist),
            Text("gameanalytics_androidSecretKey", &Object::_gameanalytics_androidSecretKey),
            Text("gameanalytics_androidGameKey", &Object::_gameanalytics_androidGameKey),
            Text("gameanalytics_iosSecretKey", &Object::_gameanalytics_iosSecretKey),
            Text("gameanalytics_iosGameKey", &Object::_gameanalytics_iosGameKey),
            Text("maxsdk_adUnitIosRewarded", &Object::_maxsdk_adUnitIosRewarded),
            Text("maxsdk_adUnitIosInterstitial", &Object::_maxsdk_adUnitIosInterstitial),
            Text("maxsdk_adUnitIosBanner", &Object::_maxsdk_adUnitIosBanner),
            Text("maxsdk_adUnitAndroidRewarded", &Object::_maxsdk_adUnitAndroidRewarded),
            Text("maxsdk_adUnitAndroidInterstitial", &Object::_maxsdk_adUnitAndroidInterstitial),
            Text("maxsdk_adUnitAndroidBanner", &Object::_maxsdk_adUnitAndroidBanner),
            Text("maxsdk_applovinSdkKey", &Object::_maxsdk_applovinSdkKey),
            Flag("maxsdk_enableAdmob", &Object::_maxsdk_enableAdmob),
            Text("maxsdk_admobAppIdAndroid", &Object::_maxsdk_admobAppIdAndroid),
            Text("maxsdk_admobAppIdIos", &Object::_maxsdk_admobAppIdIos),
            Text("facebook_appName", &Object::_facebook_appName),
            Text("facebook_clientToken", &Object::_facebook_clientToken),
            Text("facebook_appId", &Object::_facebook_appId),
            Text("quarnlytics_apiHost", &Object::_quarnlytics_apiHost, false),
            Text("quarnlytics_eventsHost", &Object::_quarnlytics_eventsHost, false),
            Text("quarnlytics_caFile", &Object::_quarnlytics_caFile, false),
            Seconds("quarnlytics_eventTimeout", &Object::_quarnlytics_eventTimeout),
            Seconds("usercentrics_consentTimeout", &Object::_usercentrics_consentTimeout),
            Seconds("maxsdk_readyTimeout", &Object::_maxsdk_readyTimeout),
            Seconds("firebase_dependencyTimeout", &Object::_firebase_dependencyTimeout),
        };
        return fields;
    }

    // Exact, case-sensitive search from the top, so names must be unique: a second row with the
    // same name would never be reached. Gives nullptr for an unknown name.
    static const Field* Find(const char* name) {
        for (const Field& field : All())
            if (std::strcmp(field.name, name) == 0) return &field;
        return nullptr;
    }
};

using Fields = QuarnConfigObjectFields;

// Relies on each name in QuarnConfigMembers() having a row of the same kind, as the found field is
// used directly. An empty text goes into the record as an empty string, not as null.
QuarnConfig QuarnConfigObject::ToQuarnConfig() const {
    QuarnConfig config;
    for (const QuarnConfigMember& member : QuarnConfigMembers()) {
        const Fields::Field* field = Fields::Find(member.name);
        if (member.text) {
            config.*member.text = this->*field->text;
        } else {
            config.*member.flag = this->*field->flag;
        }
    }
    return config;
}

// A full replacement of the shared settings, not a merge: a record holding only adjust_appToken
// leaves the other 30 empty or false. The 12 unshared settings are not touched.
void QuarnConfigObject::FromQuarnConfig(const QuarnConfig& quarnConfig) {
    for (const QuarnConfigMember& member : QuarnConfigMembers()) {
        const Fields::Field* field = Fields::Find(member.name);
        if (member.text) {
            this->*field->text = (quarnConfig.*member.text).value_or("");
        } else {
            this->*field->flag = (quarnConfig.*member.flag).value_or(false);
        }
    }
}

void QuarnConfigObject::Clear() {
    // Cleared by hand because its row is not marked shared and the loop passes it by.
    _quarnlytics_gameId.clear();
    for (const Fields::Field& field : Fields::All()) {
        if (!field.shared) continue;
        if (field.text) this->*field.text = std::string();
        if (field.flag) this->*field.flag = false;
    }
}

// Settings the object does not name keep their present values, so calls can be layered and the
// later one wins. There is no rollback: with {"adjust_appToken": null, "adjust_debugMode": 1} the
// token is emptied, the switch stays as it was with a warning, and the result is false.
bool QuarnConfigObject::ApplyJson(const nlohmann::json& object, const std::string& source) {
    if (!object.is_object()) {
        Log::Error("QuarnConfigObject " + source + ": the settings are not one JSON object; nothing was changed");
        return false;
    }
    bool whole = true;
    for (const auto& [name, value] : object.items()) {
        const Fields::Field* field = Fields::Find(name.c_str());
        if (!field) {
            Log::Warning("QuarnConfigObject " + source + ": unknown setting \"" + name + "\" passed over");
            whole = false;
            continue;
        }
        // Only the name goes to the log: the value may be a key.
        if (field->text && value.is_string()) {
            this->*field->text = value.get<std::string>();
        } else if (field->text && value.is_null()) {
            // Null empties a text, but for a switch or a number of seconds it counts as the wrong
            // kind.
            this->*field->text = std::string();
        } else if (field->flag && value.is_boolean()) {
            this->*field->flag = value.get<bool>();
        } else if (field->seconds && value.is_number() && std::isfinite(value.get<double>()) &&
                   value.get<double>() > 0.0) {
            // Whole numbers are accepted too, so 10 becomes 10.0f, while 0, -1 and "10" go to the
            // warning below. The is_number test has to come first, because get<double> throws on a
            // text.
            this->*field->seconds = value.get<float>();
        } else {
            // With neither text nor flag set, the row can only be one of seconds.
            const char* kind = field->text ? "a text" : field->flag ? "true or false" : "a number of seconds above 0";
            Log::Warning("QuarnConfigObject " + source + ": \"" + name + "\" is not " + kind +
                         "; it keeps its value");
            whole = false;
        }
    }
    return whole;
}

std::shared_ptr<QuarnConfigObject> QuarnConfigObject::LoadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        Log::Error("QuarnConfigObject " + path + ": the file cannot be read");
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    // An empty file gives an empty text, which is not valid JSON and so ends in the parse error
    // below.
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's message quotes the text it stopped at, which may be a key: the place only.
        Log::Error("QuarnConfigObject " + path + ": not JSON (error at byte " + std::to_string(error.byte) + ")");
        return nullptr;
    }
    // Starts from the defaults in the header, so a file that leaves out quarnlytics_eventTimeout
    // still gives 10 seconds.
    auto asset = std::make_shared<QuarnConfigObject>();
    // Tested here as well because a false from ApplyJson could also mean that just one member was
    // passed over.
    if (!object.is_object()) {
        Log::Error("QuarnConfigObject " + path + ": the settings are not one JSON object");
        return nullptr;
    }
    // The result is left unused on purpose of the contract: passed-over members are already
    // logged, and the asset is returned with the rest applied.
    asset->ApplyJson(object, path);
    return asset;
}
