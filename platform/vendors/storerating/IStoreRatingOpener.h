#pragma once
#include <string>

// Opens an address with the platform (the store's page of the game, where the player rates it).
// Main thread only.
class IStoreRatingOpener {
public:
    virtual ~IStoreRatingOpener() = default;

    // The opener of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IStoreRatingOpener* Current();
    static void SetCurrent(IStoreRatingOpener* opener);

    virtual void OpenUrl(const std::string& address) = 0;
};
