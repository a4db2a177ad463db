/*
 * Plays a consent service from scripted fields. Initialize works out whether answers are already
 * known and hands the resulting status to onReady. ShowFirstLayer parks the caller's callback in
 * pendingDismiss; a panel button or a delayed automatic answer then ends in Dismiss, which saves
 * the answers and runs that callback. CachedAnswers reads the saved text back when user is Stored,
 * which links one run to the next. Replies, delayed answers and clicks all hold a weak pointer to
 * alive, because they can come due after this object is gone.
 */
#include "platform/vendors/consent/ConsentStandIn.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vendors/AnalyticsEventFile.h"

ConsentStandIn::~ConsentStandIn() {
    if (IConsentService::Current() == this) IConsentService::SetCurrent(nullptr);
}

const std::vector<ConsentServiceConsent>& ConsentStandIn::Services() {
    // Names and template ids double as lookup keys: cachedConsents may use either, and saved
    // answers use the id. After an id is changed, an answer saved under the old one matches
    // nothing and the service takes returningConsents.
    static const std::vector<ConsentServiceConsent> services = {
        {"Quarnlytics", "Qy7nLx2Ab", false, "1.0.0", false},
        {"Game Analytics", "Rw4sLpYe2", false, "1.0.0", false},
        {"App Analytics", "hE7cVt3Mq", false, "1.0.0", false},
        {"Social", "Zk2dWf_8n", false, "1.0.0", false},
        {"Ad Mediation", "pJ5yQa1Bu", false, "1.0.0", false},
        {"Attribution", "tB_6oKr4w", false, "1.0.0", false},
    };
    return services;
}

namespace {

nlohmann::ordered_json ConsentsJson(const std::vector<ConsentServiceConsent>& consents) {
    // The ordered type keeps insertion order, so the log lists services in the order of
    // Services().
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const ConsentServiceConsent& consent : consents) object[consent.dataProcessor] = consent.status;
    return object;
}

nlohmann::ordered_json Call(const char* name) {
    return {{"service", "consent"}, {"call", name}};
}

}  // namespace

void ConsentStandIn::Record(nlohmann::ordered_json event) {
    // The file gets the event first, since the next line moves its content away.
    if (writeToFile) AnalyticsEventFile::Append(event);
    recorded.push_back(std::move(event));
}

std::vector<ConsentServiceConsent> ConsentStandIn::Answers(bool consented) const {
    std::vector<ConsentServiceConsent> answers = Services();
    for (ConsentServiceConsent& answer : answers) answer.status = consented;
    return answers;
}

// Layers the answers: returningConsents for every service, then cachedConsents, then the stored
// text for a Stored user. found tells Initialize whether the result counts as known answers.
std::vector<ConsentServiceConsent> ConsentStandIn::CachedAnswers(bool& found) const {
    std::vector<ConsentServiceConsent> answers = Answers(returningConsents);
    found = user == ConsentUser::Returning;
    // A copy, so stored entries can replace scripted ones under the same key without changing the
    // public field.
    std::map<std::string, bool> answered = cachedConsents;
    if (user == ConsentUser::Stored) {
        KeyValueStore* store = KeyValueStore::Current();
        const std::string text = store ? store->GetString(storeKey) : std::string();
        if (!text.empty()) {
            try {
                const nlohmann::json stored = nlohmann::json::parse(text);
                for (const auto& [name, status] : stored.items()) answered[name] = status.get<bool>();
                // Reached only when every entry was read. A value that is not a boolean throws
                // first, found stays false, and Initialize discards whatever was merged before it.
                found = true;
            } catch (const nlohmann::json::exception&) {
                // A broken cache is a new user: the dialog asks again.
                Log::Warning("ConsentStandIn: the stored consent answers cannot be read; asking again");
            }
        }
    }
    for (ConsentServiceConsent& answer : answers) {
        if (auto byName = answered.find(answer.dataProcessor); byName != answered.end()) answer.status = byName->second;
        // Checked after the name, so the id wins: with "Social" true and "Zk2dWf_8n" false, Social
        // ends up false.
        if (auto byId = answered.find(answer.templateId); byId != answered.end()) answer.status = byId->second;
    }
    return answers;
}

void ConsentStandIn::Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                                std::function<void(const std::string&)> onError) {
    Record(Call("initialize"));
    // Created before the reply is scheduled, so SceneObject has it even when the reply turns out
    // to be an error.
    if (!serviceObject) {
        GameObject& object = GameObject::Create("ConsentService");
        serviceObject = &object;
    }
    const std::weak_ptr<int> owner = alive;
    const StandInReply reply = initializeReply;
    StandInDelivery::Answer(owner, reply, [this, onReady = std::move(onReady), onError = std::move(onError)](
                                              const std::string& error) {
        if (!error.empty()) {
            nlohmann::ordered_json event = Call("initializeError");
            event["error"] = error;
            Record(std::move(event));
            if (onError) onError(error);
            return;
        }
        bool found = false;
        ConsentReadyStatus status;
        status.consents = CachedAnswers(found);
        status.shouldCollectConsent = !found;
        // For a new user CachedAnswers still carries returningConsents, which is true by default.
        // Resetting to false keeps anything from being reported as consented before the user was
        // asked.
        if (status.shouldCollectConsent) status.consents = Answers(false);
        nlohmann::ordered_json event = Call("ready");
        event["shouldCollectConsent"] = status.shouldCollectConsent;
        event["consents"] = ConsentsJson(status.consents);
        Record(std::move(event));
        if (onReady) onReady(status);
    });
}

void ConsentStandIn::ShowFirstLayer(std::function<void(const ConsentUserResponse&)> onDismiss) {
    Record(Call("showFirstLayer"));
    // A call made while another is unanswered replaces its callback; only the latest one runs. If
    // the panel is already up, its buttons answer the new callback.
    pendingDismiss = std::move(onDismiss);
    if (dialogPanel) {
        BuildPanel();
        return;
    }
    const std::weak_ptr<int> owner = alive;
    // Read now, so changing dialogAccepts during the delay does not alter this answer.
    const bool accepts = dialogAccepts;
    StandInDelivery::Deliver(owner, dialogDelay, [this, accepts] { Dismiss(accepts); });
}

void ConsentStandIn::Dismiss(bool accepted) {
    // The first answer empties pendingDismiss, so a second click or a later delivery stops here
    // and neither records nor saves again.
    if (!pendingDismiss) return;
    ConsentUserResponse response;
    response.accepted = accepted;
    response.consents = Answers(accepted);
    nlohmann::ordered_json event = Call("dismiss");
    event["accepted"] = accepted;
    Record(std::move(event));
    if (KeyValueStore* store = KeyValueStore::Current()) {
        nlohmann::json answers = nlohmann::json::object();
        // Keyed by template id, which CachedAnswers looks up last. Deny, for example, saves
        // "Qy7nLx2Ab": false and the same for the other services, and the next Stored run finds
        // them without asking.
        for (const ConsentServiceConsent& consent : response.consents) answers[consent.templateId] = consent.status;
        store->SetString(storeKey, answers.dump());
        store->Save();
    }
    if (dialog) Destroy(dialog);
    dialog.Reset();
    accept.Reset();
    deny.Reset();
    // Moved out and cleared before it runs, so the callback may call ShowFirstLayer again without
    // its new callback being wiped.
    auto dismiss = std::move(pendingDismiss);
    pendingDismiss = nullptr;
    dismiss(response);
}

std::string ConsentStandIn::GetControllerId() {
    Record(Call("getControllerId"));
    return controllerId;
}

bool ConsentStandIn::GetUspOptedOut() {
    nlohmann::ordered_json event = Call("getUspData");
    event["optedOut"] = uspOptedOut;
    Record(std::move(event));
    return uspOptedOut;
}

Button* ConsentStandIn::acceptButton() const {
    return accept.Get();
}

Button* ConsentStandIn::denyButton() const {
    return deny.Get();
}

// [SECTION] The panel: a dimmed screen with the question and two buttons, above every other canvas.

namespace {

RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    // With no extra size the rectangle spans exactly its anchors, so positions are fractions of
    // the parent.
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

void AddText(GameObject& parent, const char* name, const char* line, Vector2 anchorMin, Vector2 anchorMax,
             float size) {
    GameObject& object = GameObject::Create(name, parent.transform());
    Place(object, anchorMin, anchorMax);
    Text& text = object.AddComponent<Text>();
    text.text = line;
    text.fontSize = size;
    text.color = Color(0.1f, 0.1f, 0.15f, 1.0f);
    text.raycastTarget = false;
}

Button& AddButton(GameObject& parent, const char* name, const char* caption, Vector2 anchorMin, Vector2 anchorMax,
                  Color colour) {
    GameObject& object = GameObject::Create(name, parent.transform());
    Place(object, anchorMin, anchorMax);
    Image& image = object.AddComponent<Image>();
    image.color = colour;
    Button& button = object.AddComponent<Button>();
    GameObject& label = GameObject::Create(std::string(name) + " Text", object.transform());
    Place(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    Text& text = label.AddComponent<Text>();
    text.text = caption;
    text.fontSize = 36.0f;
    // The caption covers the whole button; ignoring raycasts lets the click reach the button's
    // image beneath it.
    text.raycastTarget = false;
    return button;
}

}  // namespace

void ConsentStandIn::BuildPanel() {
    // A panel already on screen is kept, so there is never a second set of buttons.
    if (dialog) return;
    GameObject& root = GameObject::Create("ConsentDialog");
    // Under the service object the panel goes wherever that object is kept across scene loads.
    // Before Initialize there is none, and the panel stays a root object.
    if (GameObject* parent = serviceObject.Get()) root.transform().SetParent(parent->transform(), false);
    dialog = &root;
    Place(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = 1000;
    // Clicks reach the panel through an event system; the boot scene has none of its own.
    if (!EventSystem::current) root.AddComponent<EventSystem>();
    Image& shade = root.AddComponent<Image>();
    shade.color = Color(0.0f, 0.0f, 0.0f, 0.6f);

    GameObject& card = GameObject::Create("ConsentCard", root.transform());
    // Leaves 8% free at each side and 30% above and below: the card is 84% of the screen wide and
    // 40% high.
    Place(card, {0.08f, 0.3f}, {0.92f, 0.7f});
    card.AddComponent<Image>().color = Color(0.97f, 0.97f, 0.95f, 1.0f);
    AddText(card, "ConsentTitle", "We value your privacy", {0.05f, 0.72f}, {0.95f, 0.92f}, 40.0f);
    AddText(card, "ConsentQuestion", "May we use analytics and ads data?", {0.05f, 0.45f}, {0.95f, 0.7f},
            28.0f);
    accept = &AddButton(card, "ConsentAcceptAll", "Accept All", {0.52f, 0.08f}, {0.95f, 0.32f},
                        Color(0.18f, 0.55f, 0.3f, 1.0f));
    // Both buttons are 0.43 of the card wide, with a gap of 0.04 between 0.48 and 0.52.
    deny = &AddButton(card, "ConsentDeny", "Deny", {0.05f, 0.08f}, {0.48f, 0.32f}, Color(0.45f, 0.45f, 0.5f, 1.0f));
    const std::weak_ptr<int> owner = alive;
    accept->onClick.AddListener([this, owner] {
        // The button belongs to the scene and may outlive this object, so the check must come
        // before any use of this.
        if (!owner.expired()) Dismiss(true);
    });
    deny->onClick.AddListener([this, owner] {
        if (!owner.expired()) Dismiss(false);
    });
}
