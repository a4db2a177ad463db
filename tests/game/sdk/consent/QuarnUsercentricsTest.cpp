#include <gtest/gtest.h>

#include "game/sdk/consent/QuarnUsercentrics.h"
#include "game/sdk/hub/Quarn.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/vendors/consent/ConsentStandIn.h"
#include "support/HubBoot.h"
#include "support/TestEngine.h"

namespace {

class ConsentTest : public ::testing::Test {
protected:
    ConsentTest() {
        service.writeToFile = false;
        IConsentService::SetCurrent(&service);
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the service
    // still exists.
    ~ConsentTest() override { IConsentService::SetCurrent(nullptr); }

    // Boots the hub with the consent provider and steps until the pipeline has ended (or seconds passed).
    double Boot(float consentTimeout = 30.0f, double seconds = 5.0) {
        auto settings = std::make_shared<QuarnConfigObject>();
        settings->ApplyJson({{"usercentrics_consentTimeout", consentTimeout}}, "test");
        // The hub calls this function while it builds its initializer object, and provider is set
        // at that point, not here.
        RegisterHubBoot(
            [this](GameObject& initializer) { provider = &AddProvider<QuarnUsercentrics>(initializer, "Usercentrics"); },
            settings);
        engine.Step(2);  // built, then started: the consent step is waiting
        return RunFor(seconds);
    }

    // Steps until the pipeline ended or seconds have passed; the seconds it took.
    double RunFor(double seconds) {
        // Counts simulated frame time, not real time. Running out of time is no failure here, so
        // callers check PipelineEnded.
        double waited = 0.0;
        while (!PipelineEnded() && waited < seconds) {
            engine.Step();
            waited += TestEngine::frameSeconds;
        }
        return waited;
    }

    bool PipelineEnded() { return engine.log().Contains("Quarn (singleton).Start end"); }
    bool Consent(const std::string& id) const { return Quarn::registry().FuncPrivacyGetConsentByDpsTemplateIdOrName(id); }
    int Calls(const std::string& call) const {
        int count = 0;
        // The comparison adds 1 for a recorded call of that name and 0 for another.
        for (const auto& event : service.events()) count += event["call"] == call;
        return count;
    }

    // Declared before the engine and so destroyed after it: the provider in the scene does not
    // outlive the service it uses.
    ConsentStandIn service;
    TestEngine engine;
    Ref<QuarnUsercentrics> provider;
};

TEST_F(ConsentTest, AReturningUsersCachedAnswersEndTheStepAtTheFirstTestWithoutADialog) {
    service.cachedConsents = {{"pJ5yQa1Bu", false}};
    // Ready in the next frame, taken at the first 0.1 s test after it.
    EXPECT_LT(Boot(), 0.15);
    ASSERT_TRUE(PipelineEnded());
    EXPECT_EQ(Calls("showFirstLayer"), 0);
    EXPECT_TRUE(engine.log().Contains("Usercentrics.InitGdpr consent answers from the cache"));
    EXPECT_TRUE(engine.log().Contains("dataProcessor: Ad Mediation , templateId: pJ5yQa1Bu , status: False , "
                                      "version: 1.0.0 , isEssential: False"));
    // The consent service's object lives on with the hub.
    ASSERT_TRUE(service.SceneObject());
    EXPECT_EQ(service.SceneObject()->transform().parent(), &Quarn::Instance().transform());

    EXPECT_TRUE(Consent("Quarnlytics"));  // by data-processor name
    EXPECT_TRUE(Consent("Rw4sLpYe2"));
    EXPECT_FALSE(Consent("pJ5yQa1Bu"));
    // A name that matches no service counts as refused.
    EXPECT_FALSE(Consent("nobody-is-called-this"));
    EXPECT_TRUE(Consent(""));
    EXPECT_TRUE(engine.log().Contains("Usercentrics.GetConsentByTemplateIdOrName templateIdOrName: pJ5yQa1Bu , result: False"));
}

TEST_F(ConsentTest, ANewUsersDialogAnswerIsTakenAndRememberedForTheNextRun) {
    service.user = ConsentUser::New;
    service.dialogAccepts = false;
    service.dialogDelay = 0.5f;
    Boot();
    ASSERT_TRUE(PipelineEnded());
    EXPECT_EQ(Calls("showFirstLayer"), 1);
    EXPECT_TRUE(engine.log().Contains("Usercentrics.InitGdpr consent answers from the dialog"));
    EXPECT_FALSE(Consent("Quarnlytics"));
    EXPECT_FALSE(Consent("tB_6oKr4w"));
    EXPECT_TRUE(engine.store().HasKey(ConsentStandIn::storeKey));

    service.user = ConsentUser::Stored;
    // The opposite of the answer just stored, so a refusal below can only come from the remembered
    // dialog answer.
    service.returningConsents = true;
    // Both start as true, so the test also fails if the callback does not come.
    bool asked = true;
    bool consented = true;
    service.Initialize(
        [&](const ConsentReadyStatus& status) {
            asked = status.shouldCollectConsent;
            consented = status.consents.at(0).status;
        },
        nullptr);
    // The service answers in a later frame, not within Initialize.
    engine.Step();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(consented);
}

TEST_F(ConsentTest, ThePanelHoldsThePipelineUntilThePlayerAnswersIt) {
    service.user = ConsentUser::New;
    service.dialogPanel = true;
    // Two seconds are far less than the time-out of 30, so it is the open panel that holds the
    // pipeline.
    Boot(30.0f, 2.0);
    EXPECT_FALSE(PipelineEnded());
    ASSERT_TRUE(service.isDialogShown());
    ASSERT_NE(service.acceptButton(), nullptr);
    ASSERT_TRUE(EventSystem::current);
    const Rect button = service.acceptButton()->gameObject().GetComponent<RectTransform>()->screenRect();
    // Clicks through the event system at the button's place on the screen, so the panel has to be
    // reachable for a real click.
    EXPECT_TRUE(EventSystem::current->ClickAt(button.center()));
    RunFor(1.0);
    EXPECT_TRUE(PipelineEnded());
    EXPECT_FALSE(service.isDialogShown());
    EXPECT_TRUE(Consent("hE7cVt3Mq"));
}

TEST_F(ConsentTest, AServiceThatNeverAnswersIsGivenUpOnAfterTheTimeOutWithNoConsent) {
    service.initializeReply.mode = StandInReplyMode::Fail;
    service.initializeReply.error = "settings not found";
    // The time-out of 1 second falls well inside the 3 seconds allowed. The reported error alone
    // does not end the step; the time-out does.
    Boot(1.0f, 3.0);
    ASSERT_TRUE(PipelineEnded());
    EXPECT_TRUE(engine.log().Contains("Usercentrics.InitGdpr consent service error: settings not found"));
    EXPECT_TRUE(engine.log().Contains(
        "Usercentrics.InitGdpr no consent answers within 1 s; going on without consent for any service"));
    EXPECT_FALSE(Consent("Quarnlytics"));
    // Going on after the time-out does not count as having received consent answers.
    EXPECT_FALSE(provider->initializedGdpr());
}

}  // namespace
