#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// A text of the back end's format that may be missing (written and read as JSON null).
using QuarnText = std::optional<std::string>;

// The back end's replies, read from JSON by member name; members the reply lacks (or holds as null)
// keep their defaults. Read throws nlohmann::ordered_json::exception when the reply is no object or a member
// is of the wrong kind: such a reply cannot be read as that model.
struct QuarnlyticsResponse {
    QuarnText Error;  // "error"; also the model of every failure

    void Read(const nlohmann::ordered_json& reply);
};

struct QuarnlyticsResponseNewSession : QuarnlyticsResponse {
    QuarnText GaID;  // "gaid"
    QuarnText BuID;  // "buid"
    QuarnText DeID;  // "deid"
    QuarnText GeID;  // "geid"
    QuarnText SeID;  // "seid"
    int SeNo = 0;    // "seno": the session number the back end counts

    void Read(const nlohmann::ordered_json& reply);
};

struct QuarnlyticsResponseHandleRemoteConfig : QuarnlyticsResponse {
    bool T = false;                                // "t"
    QuarnText ExID;                                // "exid"
    QuarnText ExIDX;                               // "exidx"
    std::optional<nlohmann::ordered_json> Rc;      // "rc": an object of remote values; none when absent

    void Read(const nlohmann::ordered_json& reply);
};

struct QuarnlyticsResponseHandleAttribution : QuarnlyticsResponse {};
struct QuarnlyticsResponseCustomEvent : QuarnlyticsResponse {};
