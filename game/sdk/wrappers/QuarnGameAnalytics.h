#pragma once
#include "game/sdk/hub/IQuarnThirdPartySdk.h"
#include "platform/engine/Behaviour.h"

// The hub's provider for the game-analytics service (IGameAnalytics). It starts the service in the
// analytics stage with the user's consent (event submission off when the user refused it or opted out
// of the sale of data), then forwards level and custom events as progression and design events.
class QuarnGameAnalytics final : public Behaviour, public IQuarnThirdPartySdk {
public:
    static constexpr const char* templateId = "Rw4sLpYe2";

    std::string DpsTemplateIdOrName() const override { return templateId; }
    void Initialize(const QuarnInitializationArguments& arguments) override;

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
    void CustomEvent(const std::string& key, float value);  // NaN: a design event without a value

    bool hasConsent() const { return _hasConsent; }

protected:
    void Awake() override;  // registers with the hub

private:
    bool _hasConsent = false;
};
