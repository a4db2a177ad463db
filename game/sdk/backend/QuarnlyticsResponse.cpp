/*
 * Fills the reply structures from parsed JSON. Each Read takes "error" through the base version
 * first and then its own members, with Member deciding whether a value is present and the caller
 * checking its kind. Fields are set one after another, so a throw can leave a reply half filled
 * and it must then be discarded.
 */
#include "game/sdk/backend/QuarnlyticsResponse.h"

#include <cstdint>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

const Json* Member(const Json& reply, const char* name) {
    // Without this check an array or a number would look like an object with no members, because
    // find returns end() on them. The returned pointer points into reply and must not outlive it.
    if (!reply.is_object()) throw Json::type_error::create(302, "the reply is not a JSON object", &reply);
    const auto found = reply.find(name);
    if (found == reply.end() || found->is_null()) return nullptr;
    return &*found;
}

void ReadText(const Json& reply, const char* name, QuarnText& target) {
    const Json* value = Member(reply, name);
    if (!value) return;
    if (!value->is_string())
        throw Json::type_error::create(302, std::string("member \"") + name + "\" is not a text", value);
    target = value->get<std::string>();
}

}  // namespace

void QuarnlyticsResponse::Read(const nlohmann::ordered_json& reply) {
    ReadText(reply, "error", Error);
}

void QuarnlyticsResponseNewSession::Read(const nlohmann::ordered_json& reply) {
    QuarnlyticsResponse::Read(reply);
    ReadText(reply, "gaid", GaID);
    ReadText(reply, "buid", BuID);
    ReadText(reply, "deid", DeID);
    ReadText(reply, "geid", GeID);
    ReadText(reply, "seid", SeID);
    if (const Json* seno = Member(reply, "seno")) {
        // A value such as 3.0 is refused as a floating-point number, and 2147483648 because it
        // does not fit an int.
        if (!seno->is_number_integer() || !std::in_range<int>(seno->get<std::int64_t>()))
            throw Json::type_error::create(302, "member \"seno\" is not a whole number", seno);
        SeNo = seno->get<int>();
    }
}

void QuarnlyticsResponseHandleRemoteConfig::Read(const nlohmann::ordered_json& reply) {
    QuarnlyticsResponse::Read(reply);
    if (const Json* t = Member(reply, "t")) {
        if (!t->is_boolean()) throw Json::type_error::create(302, "member \"t\" is not true or false", t);
        T = t->get<bool>();
    }
    ReadText(reply, "exid", ExID);
    ReadText(reply, "exidx", ExIDX);
    if (const Json* rc = Member(reply, "rc")) {
        if (!rc->is_object()) throw Json::type_error::create(302, "member \"rc\" is not an object", rc);
        // Copied, as the parsed reply may be gone before the values are used. An empty object
        // still counts as present.
        Rc = *rc;
    }
}
