#pragma once
#include <string>

#include "platform/engine/Ref.h"

class Panel;

// How the autoplay driver answers the offers that open over play, as a player would: a free power-up
// is taken, a watch is taken when an advertisement is ready, anything else gets no thanks. Counts the
// offers it saw, took (once the offer closed after a take) and turned down. Made while the game scene runs; main thread only.
class OfferAnswers {
public:
    // Answers the offer on the screen, if any; true when one was open (the driver keeps the finger off).
    bool Answer();

    int offersShown() const { return shownCount; }
    int offersAccepted() const { return acceptedCount; }
    int offersDeclined() const { return declinedCount; }

    // The running power-ups with their time left ("DigPower 00:42, ..."), "none" without any.
    static std::string RunningPowerUpsText();

private:
    void Seen(const Panel& panel);

    Ref<Panel> lastSeen;
    bool takeClicked = false;  // counted as taken once the offer has closed
    int shownCount = 0;
    int acceptedCount = 0;
    int declinedCount = 0;
};
