/*
 * Keeps the one GameDataManager alive across scenes and, in Start, replaces some authored values
 * with remote ones before raising the fetched flag. Each Apply step checks that its service is
 * present and has usable values, and otherwise leaves the authored value or falls back to a
 * default. The gate mode also passes through the save, which is written on the first play and read
 * on later ones. Money pile lists are parsed from comma-separated text, and the export methods
 * write them back out in the same form.
 */
#include "game/framework/data/GameDataManager.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include "game/framework/data/DecimalText.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/vendors/appanalytics/IAppAnalyticsRemoteConfig.h"
#include "platform/vendors/cloud/ICloudRemoteConfig.h"
#include "platform/vendors/gameanalytics/IGameAnalyticsRemoteConfig.h"

Ref<GameDataManager> GameDataManager::Instance;

namespace {

constexpr const char* moneyPileAmountsKey = "money_pile_amounts";
constexpr const char* upgradeGroupKey = "upgradegroup";
constexpr const char* rewardedActivationPercentageKey = "rw_activation_percentage";
constexpr const char* gateUnlockedWithKeyKey = "gate_unlocked_with_key";

std::string_view TrimBlanks(std::string_view text) {
    // Only the ends are trimmed, so "1 2" keeps its inner blank and is later refused by
    // ReadAmount. The result is a view into the caller's text, not a copy.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A whole non-negative amount that fits an int, digits only.
std::optional<int> ReadAmount(std::string_view part) {
    // std::from_chars accepts a leading minus sign, so the first character is checked here to
    // refuse "-5".
    if (part.empty() || part.front() < '0' || part.front() > '9') return std::nullopt;
    int amount = 0;
    const auto result = std::from_chars(part.data(), part.data() + part.size(), amount);
    // The error code catches a number too large for an int, such as 3000000000. The pointer check
    // catches "12x", where from_chars succeeds but stops after 12.
    if (result.ec != std::errc() || result.ptr != part.data() + part.size()) return std::nullopt;
    return amount;
}

// How many files in folder are named prefix + anything + ".txt".
int CountNumberedFiles(const std::filesystem::path& folder, const std::string& prefix) {
    int count = 0;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop and a count of 0
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The length check keeps prefix and ".txt" from overlapping in a short name, and keeps
        // name.size() - 4 from wrapping below zero.
        if (name.size() >= prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - 4, 4, ".txt") == 0)
            ++count;
    }
    return count;
}

}  // namespace

void GameDataManager::Awake() {
    if (Instance) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void GameDataManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here; the comparison keeps it from
    // clearing the reference to the surviving manager.
    if (Instance.Get() == this) Instance.Reset();
}

void GameDataManager::Start() {
    if (useRemoteConfigs) {
        ApplyCloudRemoteConfigs();
        ApplyGameAnalyticsRemoteConfigs();
        ApplyAppAnalyticsRemoteConfigs();
        ApplyGateMode();
    }
    // Set last, so code that waits for the flag sees values that will not be changed by the steps
    // above.
    remoteConfigsFetched = true;
}

void GameDataManager::ApplyCloudRemoteConfigs() {
    const ICloudRemoteConfig* cloud = ICloudRemoteConfig::Current();
    // Built-in defaults are not a remote value: only this run's fetch or an earlier run's cache counts.
    if (!cloud || cloud->GetOrigin() == CloudConfigOrigin::Default) return;
    if (!cloud->HasKey(moneyPileAmountsKey)) return;
    ParseMoneyPileAmounts(cloud->GetString(moneyPileAmountsKey));
}

void GameDataManager::ApplyGameAnalyticsRemoteConfigs() {
    const IGameAnalyticsRemoteConfig* gameAnalytics = IGameAnalyticsRemoteConfig::Current();
    if (!gameAnalytics || !gameAnalytics->IsRemoteConfigsReady()) return;
    // The current group is passed as the fallback, so a missing key keeps the authored one.
    upgradeGroup = gameAnalytics->GetString(upgradeGroupKey, upgradeGroup);
    Log::Info("Upgrade Group => " + upgradeGroup);
}

void GameDataManager::ApplyAppAnalyticsRemoteConfigs() {
    const IAppAnalyticsRemoteConfig* appAnalytics = IAppAnalyticsRemoteConfig::Current();
    if (!appAnalytics || appAnalytics->GetLastFetchStatus() != RemoteFetchStatus::Success) return;

    // Absent from a successful fetch means 0; a text that is no number is bad content and counts as absent.
    double number =
        appAnalytics->GetNumber(rewardedActivationPercentageKey, std::numeric_limits<double>::quiet_NaN());
    // NaN as the fallback tells "no usable number" apart from a real 0. HasKey then separates the
    // two causes, so that only a value that is present but unreadable is warned about.
    if (std::isnan(number)) {
        if (appAnalytics->HasKey(rewardedActivationPercentageKey))
            Log::Warning(std::string("Remote value ") + rewardedActivationPercentageKey + " \"" +
                         appAnalytics->GetString(rewardedActivationPercentageKey) +
                         "\" is not a number; using 0");
        number = 0.0;
    }
    const float percentage = static_cast<float>(number);
    Log::Info("Rewarded Button Activation Percentage => " + ShortestDecimalText(percentage));
    if (GameUpgradesManager::Instance) {
        GameUpgradesManager::Instance->SetRewardedButtonActivationPercentage(percentage);
    } else {
        Log::Error("GameDataManager on '" + name() +
                   "': no GameUpgradesManager to take the rewarded activation percentage; create it "
                   "before the game scene starts");
    }
}

void GameDataManager::ApplyGateMode() {
    SaveManager* save = SaveManager::Instance.Get();
    if (!save) {
        Log::Error("GameDataManager on '" + name() +
                   "': no SaveManager when the game scene starts; the authored gate mode stands and is "
                   "not stored");
        return;
    }
    if (!save->IsFirstPlay()) {
        gateUnlockedWithKey = save->IsGateUnlockedWithKey();
        return;
    }
    const IAppAnalyticsRemoteConfig* appAnalytics = IAppAnalyticsRemoteConfig::Current();
    if (appAnalytics && appAnalytics->GetLastFetchStatus() == RemoteFetchStatus::Success &&
        appAnalytics->HasKey(gateUnlockedWithKeyKey)) {
        gateUnlockedWithKey = appAnalytics->GetFlag(gateUnlockedWithKeyKey, gateUnlockedWithKey);
        Log::Info(std::string("Gate Unlocked With Key => ") + (gateUnlockedWithKey ? "true" : "false"));
    }
    // Stored on the first play even when no remote value was found, because later plays read the
    // mode from the save without asking the service.
    save->SetIsGateUnlockedWithKey(gateUnlockedWithKey);
}

void GameDataManager::ParseMoneyPileAmounts(std::string_view text) {
    if (text.empty()) return;

    // Amounts are gathered in a local list, and the member is replaced only after the whole text
    // has been read.
    std::vector<int> amounts;
    bool readable = true;
    std::size_t begin = 0;
    // The bound is inclusive, so an empty part after a last comma is visited too. For "5," the
    // first pass reads 5 and sets begin to 2, the size; the second finds an empty part, drops it
    // and sets begin to 3, which ends the loop.
    while (begin <= text.size()) {
        std::size_t end = text.find(',', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = TrimBlanks(text.substr(begin, end - begin));
        if (!part.empty()) {
            const std::optional<int> amount = ReadAmount(part);
            if (!amount) {
                readable = false;
                break;
            }
            amounts.push_back(*amount);
        }
        begin = end + 1;
    }

    // Half a list would shift every later level's pile, so a bad text changes nothing.
    if (!readable || amounts.empty()) {
        Log::Warning(std::string(moneyPileAmountsKey) + " \"" + std::string(text) +
                     "\" is not a list of whole amounts; the authored money piles stay");
        return;
    }
    moneyPileAmountsByLevel = std::move(amounts);
}

std::filesystem::path GameDataManager::ExportMoneyPileAmountsAsText(
    const std::filesystem::path& folder) const {
    // A list of 100 and 250 becomes "100,250", a form ParseMoneyPileAmounts reads back. An empty
    // list writes an empty file.
    std::string text;
    for (std::size_t i = 0; i < moneyPileAmountsByLevel.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(moneyPileAmountsByLevel[i]);
    }
    return CreateJsonTextFile(folder, "MoneyPileAmounts", text);
}

std::filesystem::path GameDataManager::CreateJsonTextFile(const std::filesystem::path& folder,
                                                          const std::string& fileName,
                                                          const std::string& json) {
    // The number is one more than the count of matching files: with MoneyPileAmounts1.txt and
    // MoneyPileAmounts2.txt in the folder, the new file is MoneyPileAmounts3.txt.
    const std::filesystem::path path =
        folder / (fileName + std::to_string(CountNumberedFiles(folder, fileName) + 1) + ".txt");
    std::ofstream file(path, std::ios::binary);
    file << json;
    // The stream buffers its output, so a write error may show only when it is flushed. Closing
    // before the test lets the check below catch that as well as a failed open.
    file.close();
    if (!file) {
        Log::Error("Could not write " + path.string());
        return {};
    }
    return path;
}
