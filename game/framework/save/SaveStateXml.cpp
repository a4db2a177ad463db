/*
 * Turns a SaveState into XML text and back. A VisitFields list per record names its fields, and
 * the visitor passed to it does the work: FieldWriter writes an element for a field, FieldReader
 * looks the field up as a child element. WriteElement and ReadElement pick the text form from the
 * field's C++ type at compile time and recurse through lists, optionals and nested records. Write
 * sends its output through an XmlWriter, whose Begin, Text and End calls must nest; Read checks
 * the characters, parses a DOM and fills a default SaveState. Values that cannot be read are
 * logged and counted in skippedInRead, which Read resets at its start.
 */
#include "game/framework/save/SaveStateXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include <pugixml.hpp>

#include "platform/log/Log.h"

// [SECTION] Field lists: one per record, shared by the writer and the reader so both keep the same
//           names and order.
// [SECTION] Element names and value kinds
// [SECTION] Writing: a streaming writer straight into the output string (saves are frequent and large)
// [SECTION] Reading: pugixml DOM, each unreadable part skipped with a warning

namespace {

// [SECTION] Field lists

template <class R, class T>
concept Is = std::same_as<std::remove_const_t<R>, T>;

// Used for writing only: ReadElement has its own branch for LevelOrderIndex, so a field added here
// must be added there too, or it is written and not read back.
template <class V, Is<LevelOrderIndex> R>
void VisitFields(V& v, R& r) {
    v("LevelID", r.LevelID);
    v("LevelName", r.LevelName);
}

// The strings are the element names in stored saves. Renaming one makes the reader find no such
// child in an older save, so the field silently keeps its default. Reordering lines only changes
// the output, since the reader looks children up by name.
template <class V, Is<CollectableItemData> R>
void VisitFields(V& v, R& r) {
    v("itemType", r.itemType);
    v("poolType", r.poolType);
    v("value", r.value);
    v("materialID", r.materialID);
    v("uvChannel", r.uvChannel);
    v("junkID", r.junkID);
}

template <class V, Is<WorkerIDStackDataEntry> R>
void VisitFields(V& v, R& r) {
    v("workerID", r.workerID);
    v("collectableItemDatas", r.collectableItemDatas);
}

// When Value holds nothing, FieldWriter leaves its element out and the pair is written with Key
// alone.
template <class V, Is<GenericKeyValuePair> R>
void VisitFields(V& v, R& r) {
    v("Key", r.Key);
    v("Value", r.Value);
}

template <class V, Is<ObjectSaveData> R>
void VisitFields(V& v, R& r) {
    v("guid", r.guid);
    v("objectSpawnID", r.objectSpawnID);
    v("isPreplaced", r.isPreplaced);
    v("isStatic", r.isStatic);
    v("position", r.position);
    v("rotation", r.rotation);
    v("numOfFramesWaitingBeforeLoad", r.numOfFramesWaitingBeforeLoad);
    v("genericValues", r.genericValues);
}

template <class V, Is<LevelIDSaveDataEntry> R>
void VisitFields(V& v, R& r) {
    v("levelID", r.levelID);
    v("levelSavableObjects", r.levelSavableObjects);
    v("collectedDirtAmount", r.collectedDirtAmount);
    v("collectedMoneyAmount", r.collectedMoneyAmount);
    v("isMoneyPileCollected", r.isMoneyPileCollected);
    v("digPowerUpOfferedAreaIds", r.digPowerUpOfferedAreaIds);
    v("workerOfferedAreas", r.workerOfferedAreas);
    v("usedDynamiteIds", r.usedDynamiteIds);
}

template <class V, Is<CollectableSaveDataWithTransformInfo> R>
void VisitFields(V& v, R& r) {
    v("position", r.position);
    v("rotation", r.rotation);
    v("collectableItemData", r.collectableItemData);
}

template <class V, Is<BuildingSaveData> R>
void VisitFields(V& v, R& r) {
    v("BuildingID", r.BuildingID);
    v("BuildingSubID", r.BuildingSubID);
}

// Lists only what this class adds. VisitBuilding visits the base list first, so repeating
// BuildingID here would write it twice. The same holds for the other building classes below.
template <class V, Is<MuseumBuildingSaveData> R>
void VisitFields(V& v, R& r) {
    v("MoneyStackItemDatas", r.MoneyStackItemDatas);
    v("LastStackIndexAfterStackCapacityReached", r.LastStackIndexAfterStackCapacityReached);
    v("IsCashierAvailable", r.IsCashierAvailable);
}

template <class V, Is<SalesBuildingSaveData> R>
void VisitFields(V& v, R& r) {
    v("LastStateID", r.LastStateID);
    v("CurrentStackItems", r.CurrentStackItems);
    v("IsCurrentStackMoney", r.IsCurrentStackMoney);
    v("TimePassedOnExchangeGoods", r.TimePassedOnExchangeGoods);
    v("TruckPassedDistanceAlongPath", r.TruckPassedDistanceAlongPath);
}

template <class V, Is<ShredderBuildingSaveData> R>
void VisitFields(V& v, R& r) {
    v("tankItems", r.tankItems);
    v("moneys", r.moneys);
}

template <class V, Is<SiftingBuildingSaveData> R>
void VisitFields(V& v, R& r) {
    v("tankItems", r.tankItems);
    v("stackItemDatas", r.stackItemDatas);
    v("passedSiftingDuration", r.passedSiftingDuration);
}

template <class V, Is<WorkerBuildingSaveData> R>
void VisitFields(V& v, R& r) {
    v("hiredWorkerCount", r.hiredWorkerCount);
    v("workerOfferShowed", r.workerOfferShowed);
}

// A derived record's own fields follow the base's. Returns false for a class this text form does not
// know (nothing beyond the base is then visited).
template <class D, class V, class B>
bool VisitDerived(V& v, B& record) {
    using Target = std::conditional_t<std::is_const_v<B>, const D, D>;
    // The cast tests the object's real class; on a mismatch it gives null and the caller tries the
    // next class. Is<> compares types exactly, so the call below picks the list of D and cannot
    // fall back to the base's.
    if (auto* derived = dynamic_cast<Target*>(&record)) {
        VisitFields(v, *derived);
        return true;
    }
    return false;
}

// Visits the base fields, then those of the first class in the chain that matches; the || stops
// there. A new building class needs an entry here and one in MakeBuildingRecord: without this one
// its own fields are not written, without the other its records are skipped on load.
template <class V, Is<BuildingSaveData> B>
void VisitBuilding(V& v, B& record) {
    VisitFields(v, static_cast<B&>(record));
    (void)(VisitDerived<MuseumBuildingSaveData>(v, record) ||
           VisitDerived<SalesBuildingSaveData>(v, record) ||
           VisitDerived<ShredderBuildingSaveData>(v, record) ||
           VisitDerived<SiftingBuildingSaveData>(v, record) ||
           VisitDerived<WorkerBuildingSaveData>(v, record));
}

// Creates the object that the reader then fills, chosen by the xsi:type text. An empty name means
// the base class, because WriteElement writes no attribute for it. An unknown name gives null,
// which ReadElement reports and skips. The names must equal what TypeName() returns for each
// class.
std::shared_ptr<BuildingSaveData> MakeBuildingRecord(std::string_view typeName) {
    if (typeName.empty() || typeName == "BuildingSaveData") return std::make_shared<BuildingSaveData>();
    if (typeName == "MuseumBuildingSaveData") return std::make_shared<MuseumBuildingSaveData>();
    if (typeName == "SalesBuildingSaveData") return std::make_shared<SalesBuildingSaveData>();
    if (typeName == "ShredderBuildingSaveData") return std::make_shared<ShredderBuildingSaveData>();
    if (typeName == "SiftingBuildingSaveData") return std::make_shared<SiftingBuildingSaveData>();
    if (typeName == "WorkerBuildingSaveData") return std::make_shared<WorkerBuildingSaveData>();
    return nullptr;
}

template <class V, Is<UpgradeTargetIDUpgradeInfoEntry> R>
void VisitFields(V& v, R& r) {
    v("targetID", r.targetID);
    v("upgradeLevel", r.upgradeLevel);
}

template <class V, Is<UpgradeTypeUpgradeDataEntry> R>
void VisitFields(V& v, R& r) {
    v("upgradeType", r.upgradeType);
    v("upgradeInfos", r.upgradeInfos);
}

template <class V, Is<UpgradeTypeUpgradeLevelEntry> R>
void VisitFields(V& v, R& r) {
    v("upgradeType", r.upgradeType);
    v("upgradeLevel", r.upgradeLevel);
}

template <class V, Is<PowerUpSaveData> R>
void VisitFields(V& v, R& r) {
    v("powerUpID", r.powerUpID);
    v("duration", r.duration);
    v("timerValue", r.timerValue);
}

template <class V, Is<ItemCategoryItemIDEntry> R>
void VisitFields(V& v, R& r) {
    v("ShopItemCategory", r.ShopItemCategory);
    v("ShopItemID", r.ShopItemID);
}

// The root's children appear in this order. A field missing from a save keeps the value that a
// default SaveState gives it, so a newly added field needs a default that suits older saves.
template <class V, Is<SaveState> R>
void VisitFields(V& v, R& r) {
    v("isFirstPlay", r.isFirstPlay);
    v("lastLevelID", r.lastLevelID);
    v("previousLevelID", r.previousLevelID);
    v("lastRandomLevelID", r.lastRandomLevelID);
    v("levelCounter", r.levelCounter);
    v("newOrOrderChangedLevels", r.newOrOrderChangedLevels);
    v("levelOrder", r.levelOrder);
    v("completedLevels", r.completedLevels);
    v("levelOrderText", r.levelOrderText);
    v("currentCurrencyAmount", r.currentCurrencyAmount);
    v("currentJunkAmount", r.currentJunkAmount);
    v("playerStackData", r.playerStackData);
    v("workerIDStackDataEntries", r.workerIDStackDataEntries);
    v("playerCollectedJunkIds", r.playerCollectedJunkIds);
    v("currentGateKeyAmount", r.currentGateKeyAmount);
    v("tutorialGateKeyAmount", r.tutorialGateKeyAmount);
    v("levelObjectsSaveData", r.levelObjectsSaveData);
    v("townObjectsSaveData", r.townObjectsSaveData);
    v("buildingSaveDatas", r.buildingSaveDatas);
    v("upgradeTypeUpgradeDataEntries", r.upgradeTypeUpgradeDataEntries);
    v("upgradeTypeUpgradeLevelEntries", r.upgradeTypeUpgradeLevelEntries);
    v("collectedTreasures", r.collectedTreasures);
    v("skippedTreasures", r.skippedTreasures);
    v("completedTutorials", r.completedTutorials);
    v("revealedBuildings", r.revealedBuildings);
    v("timeSinceFirstPlay", r.timeSinceFirstPlay);
    v("sentFirstTimeEventIDs", r.sentFirstTimeEventIDs);
    v("isHapticOn", r.isHapticOn);
    v("isRateUsShown", r.isRateUsShown);
    v("powerUpSaveData", r.powerUpSaveData);
    v("activatedPowerUpIds", r.activatedPowerUpIds);
    v("unlockedShopItemIds", r.unlockedShopItemIds);
    v("lastSelectedItems", r.lastSelectedItems);
    v("skinSpecialOfferShownAmount", r.skinSpecialOfferShownAmount);
    v("gateUnlockedWithKey", r.gateUnlockedWithKey);
}

// [SECTION] Element names and value kinds

struct FieldProbe {
    // Has an empty body because it is only named inside the Record concept, where nothing runs; it
    // just has to accept the same calls as the real visitors.
    template <class T>
    void operator()(const char*, T&) {}
};

// True for a type that has a VisitFields overload of its own. This lets WriteElement and
// ReadElement handle a new record as soon as its list exists, without a branch per record.
template <class T>
concept Record = requires(FieldProbe& probe, T& record) {
    VisitFields(probe, record);
};

// These two traits let the if constexpr chains recognise a vector or an optional whatever its
// element type is.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

using BuildingRecord = std::shared_ptr<BuildingSaveData>;
using AnyValue = GenericKeyValuePair::AnyValue;

// The element name of a list item of type T.
template <class T>
constexpr const char* ItemName() {
    // WriteItems and ReadItems both take the name from here, so the two sides agree. A new list
    // element type needs a branch; without one the static_assert stops the build, and it depends
    // on T so that it fires only for a type really used. The names are compared with strcmp, so an
    // enum's typeName must be null-terminated.
    if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, Vector3>)
        return "Vector3";
    else if constexpr (NamedEnum<T>)
        return EnumNames<T>::typeName.data();
    else if constexpr (std::is_same_v<T, BuildingRecord>)
        return "BuildingSaveData";
    else if constexpr (std::is_same_v<T, LevelOrderIndex>)
        return "LevelOrderIndex";
    else if constexpr (std::is_same_v<T, CollectableItemData>)
        return "CollectableItemData";
    else if constexpr (std::is_same_v<T, WorkerIDStackDataEntry>)
        return "WorkerIDStackDataEntry";
    else if constexpr (std::is_same_v<T, ObjectSaveData>)
        return "ObjectSaveData";
    else if constexpr (std::is_same_v<T, GenericKeyValuePair>)
        return "GenericKeyValuePair";
    else if constexpr (std::is_same_v<T, CollectableSaveDataWithTransformInfo>)
        return "CollectableSaveDataWithTransformInfo";
    else if constexpr (std::is_same_v<T, UpgradeTypeUpgradeDataEntry>)
        return "UpgradeTypeUpgradeDataEntry";
    else if constexpr (std::is_same_v<T, UpgradeTargetIDUpgradeInfoEntry>)
        return "UpgradeTargetIDUpgradeInfoEntry";
    else if constexpr (std::is_same_v<T, UpgradeTypeUpgradeLevelEntry>)
        return "UpgradeTypeUpgradeLevelEntry";
    else if constexpr (std::is_same_v<T, PowerUpSaveData>)
        return "PowerUpSaveData";
    else if constexpr (std::is_same_v<T, ItemCategoryItemIDEntry>)
        return "ItemCategoryItemIDEntry";
    else
        static_assert(sizeof(T) == 0, "list item without an element name");
}

// Absent values leave their element out.
template <class T>
bool IsAbsent(const T& value) {
    // FieldWriter and WriteItems ask this before they call WriteElement, which dereferences
    // optionals and building pointers without a check. In a list an absent item leaves no gap: a
    // building list of A, null, B is read back as A, B, so positions after the null move down by
    // one.
    if constexpr (IsOptional<T>::value)
        return !value.has_value();
    else if constexpr (std::is_same_v<T, AnyValue>)
        return std::holds_alternative<std::monostate>(value);
    else if constexpr (std::is_same_v<T, BuildingRecord>)
        return value == nullptr;
    else
        return false;
}

// [SECTION] Writing

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// XML 1.0's characters: #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] | [#x10000-#x10FFFF].
constexpr bool IsXmlChar(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The length of the well-formed UTF-8 sequence at the start of text and its code point; 0 when it is
// not one (a stray or missing continuation byte, an overlong form, a surrogate, past U+10FFFF).
size_t DecodeUtf8(std::string_view text, std::uint32_t& codePoint) {
    // The text must not be empty, since the lead byte is read without a size check; the callers
    // pass a position inside their text. The bytes are made unsigned so that values from 0x80 up
    // compare correctly.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    // The comma operator stores the code point first and then returns 1. The same form, an
    // assignment followed by the result, is used by the parse functions below.
    if (lead < 0x80) return codePoint = lead, 1;
    size_t length = 0;
    // The allowed range of the second byte, narrowed for four leads: E0 from A0 and F0 from 90
    // shut out overlong forms, ED up to 9F shuts out surrogates, and F4 up to 8F shuts out code
    // points past U+10FFFF. Leads C0, C1 and F5 and above match no branch and are refused.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test has to come first, because byte(1) would otherwise read past the end of a
    // cut-off sequence.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    // Each continuation byte adds six bits. For E2 82 AC the lead leaves 2, then 2 * 64 + 2 = 130,
    // then 130 * 64 + 44 = 8364, which is U+20AC.
    for (size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(k) & 0x3F);
    }
    return length;
}

// How many bytes a broken sequence at the start of text spans: its lead and the continuation bytes that
// follow it, so one damaged character becomes one U+FFFD.
size_t Utf8SequenceLength(std::string_view text) {
    // Counts the lead without looking at it, so the result is at least 1 and AppendEscaped always
    // moves on. The limit of 4 is the longest UTF-8 sequence. E2 82 followed by the letter A gives
    // 2, and the A is kept as text.
    size_t length = 1;
    while (length < text.size() && length < 4 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// The length of the UTF-8 character at the start of text when it is one XML allows; else 0.
size_t Utf8XmlCharLength(std::string_view text) {
    // The length is tested before the code point, which may hold a half-built value when decoding
    // failed. EF BF BF is well-formed UTF-8 but decodes to U+FFFF, which XML refuses, so it gives
    // 0 as well.
    std::uint32_t codePoint = 0;
    const size_t length = DecodeUtf8(text, codePoint);
    return length && IsXmlChar(codePoint) ? length : 0;
}

// Where the text first breaks XML 1.0's character rules, raw or by reference; npos when it does not.
// pugixml takes both quietly ("&#1;" as a control character, "&#xD800;" as bytes that are not UTF-8),
// so the reader checks first.
size_t FirstForbiddenCharacter(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Only numeric references are decoded here. A named entity such as amp passes as ordinary
        // characters, and the parser deals with it later.
        if (c == '&' && i + 1 < text.size() && text[i + 1] == '#') {
            size_t k = i + 2;
            // Only a lower-case x marks a hexadecimal reference, as in XML. An upper-case X
            // reaches the digit test below, fails it and makes the reference forbidden.
            const bool hex = k < text.size() && text[k] == 'x';
            if (hex) ++k;
            std::uint64_t value = 0;
            size_t digits = 0;
            for (; k < text.size() && text[k] != ';'; ++k, ++digits) {
                const char d = text[k];
                int digit = -1;
                if (d >= '0' && d <= '9')
                    digit = d - '0';
                else if (hex && d >= 'a' && d <= 'f')
                    digit = d - 'a' + 10;
                else if (hex && d >= 'A' && d <= 'F')
                    digit = d - 'A' + 10;
                if (digit < 0) return i;
                // The cap at 0x110000, one past the last code point, keeps long numbers from
                // wrapping. Decimal 4294967361 is 2^32 + 65 and would turn into 65, the letter A,
                // in the cast to 32 bits; capped, it stays out of range and is refused.
                value = std::min<std::uint64_t>(value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit),
                                                0x110000);
            }
            // Refuses a reference with no closing semicolon, with no digits, or to a character XML
            // does not allow. The offset returned is that of the ampersand. A valid one, such as
            // hexadecimal 41 for the letter A, is skipped including its semicolon.
            if (k >= text.size() || digits == 0 || !IsXmlChar(static_cast<std::uint32_t>(value))) return i;
            i = k + 1;
            continue;
        }
        if (c < 0x80) {
            if (!IsXmlChar(c)) return i;
            ++i;
            continue;
        }
        const size_t length = Utf8XmlCharLength(text.substr(i));
        if (!length) return i;
        i += length;
    }
    return std::string_view::npos;
}

// Appends indented XML to a string that the caller owns and that must outlive the writer. Each
// Begin needs an End with the same name, which is not checked. Text may be called at most once per
// element, directly after its Begin. Names and attributes are copied as given, without escaping,
// so the callers pass only literals and type names.
class XmlWriter {
public:
    explicit XmlWriter(std::string& output) : out(output) {}

    // An element's start; its end tag depends on what follows (nothing: " />", text: inline, children:
    // own line), so the start tag is left open until then.
    void Begin(std::string_view name, std::string_view attributes = {}) {
        // A start tag still open here belongs to the parent, which now turns out to have children:
        // it is closed and the child starts on a new line.
        if (tagOpen) out += ">\n";
        out.append(static_cast<size_t>(depth) * 2, ' ');
        out += '<';
        out += name;
        currentName.assign(name);
        if (!attributes.empty()) {
            out += ' ';
            out += attributes;
        }
        tagOpen = true;
        ++depth;
    }

    // The whole content of an element that has no children; empty text writes nothing.
    void Text(std::string_view text) {
        // Returning here leaves the start tag open, so End writes the short form. The reader turns
        // that back into an empty string.
        if (text.empty()) return;
        out += '>';
        AppendEscaped(text);
        tagOpen = false;
        textWritten = true;
    }

    void End(std::string_view name) {
        // Lowered before the indentation is written, so that the end tag lines up with its start
        // tag.
        --depth;
        if (tagOpen) {
            out += " />\n";
        } else {
            // After text the end tag must follow at once, because line breaks and spaces put
            // before it would become part of a stored string. After children it goes on a line of
            // its own.
            if (!textWritten) out.append(static_cast<size_t>(depth) * 2, ' ');
            out += "</";
            out += name;
            out += ">\n";
        }
        // Clearing both flags leaves the state of an element with children, which is what the
        // enclosing element now is; its own End then indents its end tag.
        tagOpen = false;
        textWritten = false;
    }

private:
    // Copies unchanged stretches in one piece and breaks them only for a replacement. For a,
    // less-than, b: at i = 1 the text before it is appended, then the entity, and plainFrom
    // becomes 2; the append after the loop adds the b.
    void AppendEscaped(std::string_view text) {
        size_t plainFrom = 0;
        bool replaced = false;
        size_t i = 0;
        while (i < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const char* replacement = nullptr;
            size_t length = 1;
            switch (c) {
                case '&':
                    replacement = "&amp;";
                    break;
                case '<':
                    replacement = "&lt;";
                    break;
                case '>':
                    replacement = "&gt;";
                    break;
                case '\r':
                    replacement = "&#13;";  // a reader would fold a bare \r into \n
                    break;
                default:
                    if (c < 0x80) {
                        // Tab and line feed are the control characters kept as they are. The
                        // others below 0x20 cannot occur in XML 1.0, not even as references, so
                        // they are replaced; otherwise FirstForbiddenCharacter would refuse the
                        // whole save on load.
                        if (c < 0x20 && c != '\n' && c != '\t') replacement = kReplacementCharacter;
                        break;
                    }
                    if (const size_t sequence = Utf8XmlCharLength(text.substr(i))) {
                        length = sequence;
                    } else {
                        replacement = kReplacementCharacter;  // one stray byte, or a character XML refuses
                        length = std::max<size_t>(1, Utf8SequenceLength(text.substr(i)));
                    }
                    break;
            }
            if (replacement) {
                // Compares pointers, not text. It works because the replacement was assigned from
                // this same constant. The flag limits the warning to one per text, however many
                // characters were replaced.
                if (replacement == kReplacementCharacter) replaced = true;
                out.append(text.substr(plainFrom, i - plainFrom));
                out += replacement;
                plainFrom = i + length;
            }
            i += length;
        }
        out.append(text.substr(plainFrom));
        if (replaced)
            Log::Warning("Save text: " + currentName +
                         " held characters the save cannot carry; each is saved as U+FFFD");
    }

    std::string& out;
    std::string currentName;  // of the element whose text is written, for the warning
    int depth = 0;
    bool tagOpen = false;
    bool textWritten = false;
};

// The returned view points into the caller's buffer and is good only until that buffer is reused
// or goes out of scope; Text copies it at once. 32 characters are more than a long long needs, so
// the to_chars error is not looked at.
std::string_view FormatInt(long long value, char (&buffer)[32]) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}

// Shortest text that reads back to the same float; "." separator; the schema's INF, -INF and NaN.
std::string_view FormatFloat(float value, char (&buffer)[32]) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<size_t>(result.ptr - buffer)};
}

// Declared ahead because FieldWriter and WriteItems call it while its definition calls them, which
// is how nested records and lists recurse.
template <class T>
void WriteElement(XmlWriter& w, std::string_view name, const T& value);

// The visitor used for writing. An absent value gets no element at all, unlike an empty string or
// list, which gets an empty one.
struct FieldWriter {
    XmlWriter& w;

    template <class T>
    void operator()(const char* name, const T& value) {
        if (!IsAbsent(value)) WriteElement(w, name, value);
    }
};

template <class T>
void WriteItems(XmlWriter& w, const std::vector<T>& items) {
    for (const T& item : items)
        if (!IsAbsent(item)) WriteElement(w, ItemName<T>(), item);
}

// The value can hold several types, so the element carries an xsi:type that tells ReadAnyValue
// which one to build. The type strings must match in both functions. A new alternative stops the
// build at the static_assert below; the reader has no such check and needs its branch added by
// hand, or the value is skipped on load as an unknown type.
void WriteAnyValue(XmlWriter& w, std::string_view name, const AnyValue& value) {
    char buffer[32];
    std::visit(
        [&](const auto& held) {
            using H = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<H, std::monostate>) {
                // Leaves before Begin and End, so an empty value adds nothing to the output.
                return;
            } else if constexpr (std::is_same_v<H, bool>) {
                w.Begin(name, R"(xsi:type="xsd:boolean")");
                w.Text(held ? "true" : "false");
            } else if constexpr (std::is_same_v<H, int>) {
                w.Begin(name, R"(xsi:type="xsd:int")");
                w.Text(FormatInt(held, buffer));
            } else if constexpr (std::is_same_v<H, std::string>) {
                w.Begin(name, R"(xsi:type="xsd:string")");
                w.Text(held);
            } else if constexpr (std::is_same_v<H, MaterialID>) {
                w.Begin(name, R"(xsi:type="MaterialID")");
                // A number with no enum member is written as its digits, and ParseEnum accepts
                // that form, so the value survives the round trip.
                if (auto member = NameOf(held))
                    w.Text(*member);
                else
                    w.Text(FormatInt(static_cast<int>(held), buffer));
            } else if constexpr (std::is_same_v<H, std::vector<Vector3>>) {
                w.Begin(name, R"(xsi:type="ArrayOfVector3")");
                WriteItems(w, held);
            } else {
                static_assert(std::is_same_v<H, std::vector<int>>);
                w.Begin(name, R"(xsi:type="ArrayOfInt")");
                WriteItems(w, held);
            }
            w.End(name);
        },
        value);
}

// Chooses the form at compile time; a field type that no branch handles fails to build. An
// optional or building pointer must hold a value here, which the callers ensure through IsAbsent.
template <class T>
void WriteElement(XmlWriter& w, std::string_view name, const T& value) {
    char buffer[32];
    if constexpr (IsOptional<T>::value) {
        // An optional has no mark of its own in the text: a present value looks like a plain one,
        // and an absent one has no element.
        WriteElement(w, name, *value);
    } else if constexpr (std::is_same_v<T, AnyValue>) {
        WriteAnyValue(w, name, value);
    } else if constexpr (std::is_same_v<T, BuildingRecord>) {
        // Only a derived class gets the xsi:type attribute. MakeBuildingRecord takes the missing
        // attribute as the base class.
        const bool derived = value->TypeName() != "BuildingSaveData";
        std::string attribute;
        if (derived) attribute.append("xsi:type=\"").append(value->TypeName()).append("\"");
        w.Begin(name, attribute);
        FieldWriter fields{w};
        VisitBuilding(fields, std::as_const(*value));
        w.End(name);
    } else if constexpr (IsVector<T>::value) {
        // The element is written even for an empty list. On load that replaces the field with an
        // empty list, while a missing element would leave the field's default.
        w.Begin(name);
        WriteItems(w, value);
        w.End(name);
    } else if constexpr (Record<T>) {
        w.Begin(name);
        FieldWriter fields{w};
        VisitFields(fields, value);
        w.End(name);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        w.Begin(name);
        WriteElement(w, "x", value.x);
        WriteElement(w, "y", value.y);
        WriteElement(w, "z", value.z);
        w.End(name);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        w.Begin(name);
        WriteElement(w, "x", value.x);
        WriteElement(w, "y", value.y);
        WriteElement(w, "z", value.z);
        WriteElement(w, "w", value.w);
        w.End(name);
    } else {
        w.Begin(name);
        if constexpr (std::is_same_v<T, bool>) {
            w.Text(value ? "true" : "false");
        } else if constexpr (std::is_same_v<T, int>) {
            w.Text(FormatInt(value, buffer));
        } else if constexpr (std::is_same_v<T, float>) {
            w.Text(FormatFloat(value, buffer));
        } else if constexpr (std::is_same_v<T, std::string>) {
            w.Text(value);
        } else if constexpr (NamedEnum<T>) {
            // A value outside the enum (a cast number) keeps its number rather than being lost.
            if (auto member = NameOf(value))
                w.Text(*member);
            else
                w.Text(FormatInt(static_cast<long long>(value), buffer));
        } else {
            static_assert(sizeof(T) == 0, "no text form for this field type");
        }
        w.End(name);
    }
}

// [SECTION] Reading

constexpr size_t kLoggedTextLimit = 80;

// Raised by the two log functions below at the place where a value is given up. The callers that
// then drop an item or a field add nothing, so one bad value counts once.
int skippedInRead = 0;  // parts the running Read skipped (main thread only, like every save)

// Walks up from the node and puts each name in front, stopping at the document node, which is not
// an element. A bad level id in the order list gives SaveState/levelOrder/LevelOrderIndex/LevelID.
std::string ElementPath(pugi::xml_node node) {
    std::string path;
    for (; node && node.type() == pugi::node_element; node = node.parent())
        path.insert(0, path.empty() ? std::string(node.name()) : std::string(node.name()) + "/");
    return path;
}

// The limit counts bytes, so a huge damaged value cannot flood the log.
std::string Excerpt(std::string_view text) {
    if (text.size() <= kLoggedTextLimit) return std::string(text);
    return std::string(text.substr(0, kLoggedTextLimit)) + "...";
}

void LogUnreadable(pugi::xml_node node) {
    ++skippedInRead;
    Log::Warning("Save text: skipped unreadable " + ElementPath(node) + " \"" + Excerpt(node.child_value()) +
                 "\"");
}

void LogUnknownType(pugi::xml_node node, std::string_view type) {
    ++skippedInRead;
    Log::Warning("Save text: skipped " + ElementPath(node) + " of unknown xsi:type \"" + Excerpt(type) +
                 "\"");
}

// Returns a view into the parsed document, valid only while that document exists. Numbers, flags
// and enum names are trimmed with it; string values are not, since their spaces belong to the
// value.
std::string_view Trimmed(const char* text) {
    std::string_view view(text);
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!view.empty() && isSpace(view.front())) view.remove_prefix(1);
    while (!view.empty() && isSpace(view.back())) view.remove_suffix(1);
    return view;
}

// Accepts the text only if the number uses all of it: 12 is read, while 12x, an empty text and a
// number too large for N are refused. from_chars takes no leading plus, so that is removed first.
// The result is assigned only on success, which lets a field keep its default after a failure.
template <class N>
bool ParseWhole(std::string_view text, N& result) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    N value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    result = value;
    return true;
}

bool ParseInt(std::string_view text, int& result) {
    return ParseWhole(text, result);
}

bool ParseFloat(std::string_view text, float& result) {
    // The three spellings FormatFloat writes are matched exactly, before the letter check below,
    // which would refuse them.
    if (text == "INF") return result = std::numeric_limits<float>::infinity(), true;
    if (text == "-INF") return result = -std::numeric_limits<float>::infinity(), true;
    if (text == "NaN") return result = std::numeric_limits<float>::quiet_NaN(), true;
    // from_chars would also take "inf" and "nan" spellings the writer never makes.
    for (char c : text)
        if (c == 'i' || c == 'I' || c == 'n' || c == 'N') return false;
    return ParseWhole(text, result);
}

// Takes the word and digit forms, in lower case only: True is refused and leaves the field as it
// was.
bool ParseBool(std::string_view text, bool& result) {
    if (text == "true" || text == "1") return result = true, true;
    if (text == "false" || text == "0") return result = false, true;
    return false;
}

// Tries the member names first, then a number. The number must begin with a digit or a minus and
// fit the enum's underlying type; it is cast without checking that a member has that value, so
// code using the result has to cope with values outside the enum.
template <NamedEnum E>
bool ParseEnum(std::string_view text, E& result) {
    if (auto member = EnumFromName<E>(text)) return result = *member, true;
    // The writer keeps a value outside the enum as its number.
    std::underlying_type_t<E> number{};
    if (!text.empty() && (text.front() == '-' || (text.front() >= '0' && text.front() <= '9')) &&
        ParseWhole(text, number))
        return result = static_cast<E>(number), true;
    return false;
}

// Returns false when the value as a whole could not be read; the value is then unchanged and the
// skip already logged and counted. A record still returns true when some of its fields were
// skipped.
template <class T>
bool ReadElement(pugi::xml_node node, T& value);

// The visitor used for reading. It takes the first child with the field's name and leaves the
// field alone when there is none, without counting that as a skip. The result of ReadElement is
// ignored on purpose: a failed field keeps its default and the rest of the record is still read.
struct FieldReader {
    pugi::xml_node node;

    template <class T>
    void operator()(const char* name, T& field) {
        if (pugi::xml_node child = node.child(name)) ReadElement(child, field);
    }
};

// Items that cannot be read are left out; the others keep their order.
template <class T>
void ReadItems(pugi::xml_node node, std::vector<T>& items) {
    // Children with another name are passed over without a warning or a count. Items named int
    // with the texts 4, x and 7 give the list 4, 7 and one counted skip.
    const char* itemName = ItemName<T>();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), itemName) != 0) continue;
        // Starts from default values, so fields missing from the item's element hold their
        // defaults instead of leftovers from the item before.
        T item{};
        if (ReadElement(child, item)) items.push_back(std::move(item));
    }
}

bool ReadAnyValue(pugi::xml_node node, AnyValue& value) {
    // pugixml does not resolve namespaces, so the attribute is matched by its literal prefixed
    // name. When it is missing, value() gives an empty string, which matches no branch and ends as
    // an unknown type.
    const std::string_view type = node.attribute("xsi:type").value();
    const std::string_view text = Trimmed(node.child_value());
    if (type == "xsd:boolean") {
        bool flag = false;
        if (!ParseBool(text, flag)) return LogUnreadable(node), false;
        value = flag;
    } else if (type == "xsd:int") {
        int number = 0;
        if (!ParseInt(text, number)) return LogUnreadable(node), false;
        value = number;
    } else if (type == "xsd:string") {
        // Uses the raw text rather than the trimmed one, so leading and trailing spaces of a
        // stored string come back.
        value = std::string(node.child_value());
    } else if (type == "MaterialID") {
        MaterialID material{};
        if (!ParseEnum(text, material)) return LogUnreadable(node), false;
        value = material;
    } else if (type == "ArrayOfVector3") {
        std::vector<Vector3> vertices;
        // Bad items are dropped inside ReadItems, so an array is accepted even if some or all of
        // its items were unreadable.
        ReadItems(node, vertices);
        value = std::move(vertices);
    } else if (type == "ArrayOfInt") {
        std::vector<int> numbers;
        ReadItems(node, numbers);
        value = std::move(numbers);
    } else {
        LogUnknownType(node, type);
        return false;
    }
    return true;
}

// Mirrors the branches of WriteElement, so a type added to one needs its counterpart in the other.
// The order matters for LevelOrderIndex: it is a Record too, and its own branch has to come first.
template <class T>
bool ReadElement(pugi::xml_node node, T& value) {
    if constexpr (IsOptional<T>::value) {
        // Read into a separate value, so an unreadable element leaves the optional as it was
        // instead of filling it with a default.
        typename T::value_type inner{};
        if (!ReadElement(node, inner)) return false;
        value = std::move(inner);
    } else if constexpr (std::is_same_v<T, AnyValue>) {
        return ReadAnyValue(node, value);
    } else if constexpr (std::is_same_v<T, BuildingRecord>) {
        const std::string_view type = node.attribute("xsi:type").value();
        BuildingRecord record = MakeBuildingRecord(type);
        // Without a known class there is no object to fill. False makes ReadItems leave the
        // building out, so the list comes back shorter.
        if (!record) return LogUnknownType(node, type), false;
        FieldReader fields{node};
        VisitBuilding(fields, *record);
        value = std::move(record);
    } else if constexpr (IsVector<T>::value) {
        // Collects into a new list and then replaces the field, so default contents do not mix
        // with the saved items.
        T items;
        ReadItems(node, items);
        value = std::move(items);
    } else if constexpr (std::is_same_v<T, LevelOrderIndex>) {
        // An order entry is its level id: one whose id cannot be read is dropped, not kept as level 0.
        if (pugi::xml_node id = node.child("LevelID"); id && !ReadElement(id, value.LevelID)) return false;
        if (pugi::xml_node name = node.child("LevelName")) ReadElement(name, value.LevelName);
    } else if constexpr (Record<T>) {
        FieldReader fields{node};
        VisitFields(fields, value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        FieldReader fields{node};
        fields("x", value.x);
        fields("y", value.y);
        fields("z", value.z);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        FieldReader fields{node};
        fields("x", value.x);
        fields("y", value.y);
        fields("z", value.z);
        fields("w", value.w);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // For an element without text child_value gives an empty string, never null, so the
        // assignment needs no check.
        value = node.child_value();
    } else {
        const std::string_view text = Trimmed(node.child_value());
        bool ok = false;
        if constexpr (std::is_same_v<T, bool>)
            ok = ParseBool(text, value);
        else if constexpr (std::is_same_v<T, int>)
            ok = ParseInt(text, value);
        else if constexpr (std::is_same_v<T, float>)
            ok = ParseFloat(text, value);
        else if constexpr (NamedEnum<T>)
            ok = ParseEnum(text, value);
        else
            static_assert(sizeof(T) == 0, "no text form for this field type");
        if (!ok) return LogUnreadable(node), false;
    }
    return true;
}

}  // namespace

// Emits the declaration, then the root with its fields in list order. The only changes to the data
// are those of the writer: absent values are left out and characters XML cannot hold become
// U+FFFD.
std::string SaveStateXml::Write(const SaveState& state) {
    std::string out;
    out.reserve(4096);
    out += "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
    XmlWriter w(out);
    // The root declares the xsi and xsd prefixes because the type attributes deeper in the tree
    // use them.
    w.Begin(
        "SaveState",
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")");
    FieldWriter fields{w};
    VisitFields(fields, state);
    w.End("SaveState");
    // End finishes its line with a line feed, so the character removed here is that one.
    out.pop_back();  // the document ends at its root's end tag
    return out;
}

// Gives nullopt when the text as a whole is unusable: a forbidden character, broken XML, a wrong
// root or an exception. Smaller damage still gives a state, with defaults in place of what was
// skipped. skippedParts may be null; otherwise it is set to 0 first and gets the count only on
// success, so a 0 means a complete read only together with a returned state.
std::optional<SaveState> SaveStateXml::Read(std::string_view text, int* skippedParts) {
    skippedInRead = 0;
    if (skippedParts) *skippedParts = 0;
    try {
        if (const size_t at = FirstForbiddenCharacter(text); at != std::string_view::npos) {
            Log::Error("Save text holds a character XML 1.0 does not allow at offset " + std::to_string(at));
            return std::nullopt;
        }
        pugi::xml_document document;
        // A text of only spaces is a value too (a string field "  "); other whitespace is layout.
        const pugi::xml_parse_result parsed =
            document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                                 pugi::encoding_utf8);
        if (!parsed) {
            Log::Error(std::string("Save text is not XML: ") + parsed.description() + " at offset " +
                       std::to_string(parsed.offset));
            return std::nullopt;
        }
        const pugi::xml_node root = document.document_element();
        // A missing root would give an empty name rather than null, so the comparison works and
        // such a text is refused as well.
        if (std::strcmp(root.name(), "SaveState") != 0) {
            Log::Error("Save text is not a SaveState: its root is \"" + Excerpt(root.name()) + "\"");
            return std::nullopt;
        }
        // The fields start from SaveState's defaults, and the visit overwrites only those the text
        // supplies.
        SaveState state;
        FieldReader fields{root};
        VisitFields(fields, state);
        if (skippedParts) *skippedParts = skippedInRead;
        return state;
    } catch (const std::exception& error) {
        Log::Error(std::string("Save text could not be read: ") + error.what());
        return std::nullopt;
    }
}
