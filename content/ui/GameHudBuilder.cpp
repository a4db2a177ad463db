/*
 * Builds the in-game HUD under one GamePanel and links the parts into the panel's fields, through
 * which the panel reaches them later. Place sets a rectangle, AddImage and AddText add a graphic,
 * and AddCounter and AddWarning join these into whole widgets. The junk counter has to exist
 * before its pulse, arrow and full mark, which are attached to it. Build adds without looking for
 * earlier parts, so a second call on the same panel would make a second set.
 */
#include "content/ui/GameHudBuilder.h"

#include <string>
#include <string_view>

#include "content/powerups/PowerUpContent.h"
#include "content/shapes/UiLook.h"
#include "game/ui/hud/CurrencyAmountHolder.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/PowerUpsHolderSubPanel.h"
#include "game/ui/widgets/ScaleUpDownAnimation.h"
#include "game/ui/widgets/TweenController.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Counters are 72 high, so a step of 80 leaves 8 between them: rows 0, 1 and 2 start at y -24,
// -104 and -184.
constexpr float counterRowHeight = 80.0f;
constexpr Color warningRed{0.95f, 0.25f, 0.20f, 1.0f};

// Appended rather than added: g++ 12 misreads string-plus-literal here as an overlapping copy (-Wrestrict).
std::string Joined(std::string_view first, std::string_view second) {
    std::string joined;
    joined.reserve(first.size() + second.size());
    joined.append(first).append(second);
    return joined;
}

// Both anchors are one point, so sizeDelta is the rectangle's real size and position is the way
// from that point to the pivot. Anchor and pivot (1, 1) with position (-24, -120) put the top
// right corner 24 left of and 120 below the parent's. A RectTransform is added each time, so the
// object must not have one yet.
RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Image& AddImage(GameObject& object, const std::string& sprite, Color colour) {
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.color = colour;
    // HUD graphics take no pointer hits, so they don't get in the way of a drag that starts on
    // them.
    image.raycastTarget = false;
    return image;
}

Text& AddText(GameObject& object, const std::string& shown, float fontSize, Color colour = Color::White()) {
    Text& text = object.AddComponent<Text>();
    text.text = shown;
    text.fontSize = fontSize;
    text.fontMaterial = UiLook::boldFont;
    text.color = colour;
    text.raycastTarget = false;
    return text;
}

// The icon of a burst that flies into the counter: a smaller copy of the counter's icon.
Template BurstIcon(const char* name, Color colour) {
    // name is captured as a bare pointer and read again when the template is built, so the
    // characters must live at least as long as the template. The names passed here are string
    // literals, which do.
    return Template(Joined("Flying", name), [name, colour](GameObject& root) {
        RectTransform& rect = root.AddComponent<RectTransform>();
        rect.sizeDelta = Vector2(48.0f, 48.0f);
        AddImage(root, Joined("Icon", name), colour);
    });
}

// One counter down the screen's top left: an icon and the amount beside it, "0" until the panel writes
// the saved amount.
CurrencyAmountHolder& AddCounter(GamePanel& panel, CurrencyAmountHolderID id, const char* name, int row,
                                 Color iconColour) {
    // name makes both the object names and the sprite name: "Money" gives MoneyCounter, MoneyIcon
    // and MoneyAmountText, the sprite IconMoney and the template FlyingMoney. A new counter needs
    // a sprite named the same way.
    GameObject& holderObject = GameObject::Create(Joined(name, "Counter"), panel.transform());
    Place(holderObject, {0.0f, 1.0f}, {0.0f, 1.0f},
          {24.0f, -24.0f - counterRowHeight * static_cast<float>(row)}, {280.0f, 72.0f});

    GameObject& iconObject = GameObject::Create(Joined(name, "Icon"), holderObject.transform());
    Place(iconObject, {0.0f, 0.5f}, {0.5f, 0.5f}, {36.0f, 0.0f}, {64.0f, 64.0f});
    Image& icon = AddImage(iconObject, Joined("Icon", name), iconColour);

    GameObject& textObject = GameObject::Create(Joined(name, "AmountText"), holderObject.transform());
    Place(textObject, {0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, 0.0f}, {140.0f, 64.0f});
    Text& text = AddText(textObject, std::to_string(0), 48.0f);

    CurrencyAmountHolder& holder = holderObject.AddComponent<CurrencyAmountHolder>();
    holder.holderID = id;
    holder.currencyAmountText = text;
    holder.currencyImage = icon;
    holder.flyingCurrencyImageTemplate = BurstIcon(name, iconColour);
    // The list follows the order of the calls, and a counter hidden afterwards, like the gate
    // key's, stays in it.
    panel.currencyAmountHolders.emplace_back(holder);
    return holder;
}

// The WarningText sits on the outer object and its Text on a child stretched to the same size.
WarningText& AddWarning(GamePanel& panel, const char* name, Vector2 position, float fontSize, Color colour) {
    GameObject& object = GameObject::Create(name, panel.transform());
    Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {640.0f, 120.0f});
    GameObject& textObject = GameObject::Create(Joined(name, "Text"), object.transform());
    textObject.AddComponent<RectTransform>().Stretch();
    WarningText& warning = object.AddComponent<WarningText>();
    warning.warningText = AddText(textObject, "", fontSize, colour);
    return warning;
}

}  // namespace

void GameHudBuilder::Build(GamePanel& panel) {
    // A RectTransform that is already there keeps its layout.
    if (!panel.GetComponent<RectTransform>()) panel.gameObject().AddComponent<RectTransform>().Stretch();

    AddCounter(panel, CurrencyAmountHolderID::Money, "Money", 0, moneyColour);
    CurrencyAmountHolder& junk = AddCounter(panel, CurrencyAmountHolderID::Junk, "Junk", 1, junkColour);
    // Shown by the panel only where gates open with keys.
    AddCounter(panel, CurrencyAmountHolderID::GateKey, "GateKey", 2, gateKeyColour)
        .gameObject()
        .SetActive(false);

    // The junk tutorials make the junk icon pulse and point an arrow at it.
    GameObject& junkIcon = junk.CurrencyImage()->gameObject();
    // The pulse is on the icon alone. The amount, the arrow and the full mark are children of the
    // counter, not of the icon, so they don't scale with it.
    ScaleUpDownAnimation& pulse = junkIcon.AddComponent<ScaleUpDownAnimation>();
    pulse.scaleUpAmount = 1.25f;
    TweenController& pulseController = junkIcon.AddComponent<TweenController>();
    pulseController.tweenAnimation = pulse;
    panel.junkIconTweenController = pulseController;

    GameObject& arrow = GameObject::Create("JunkArrowIndicator", junk.transform());
    // Measured from the counter's right edge, at 280: the arrow starts at 400, and the full mark
    // below runs from 230 to 360. The mark thus fits between the amount, whose box ends at 220,
    // and the arrow, and both can show at once.
    Place(arrow, {1.0f, 0.5f}, {0.0f, 0.5f}, {120.0f, 0.0f}, {72.0f, 40.0f});
    AddImage(arrow, "ArrowLeft", Color(1.0f, 0.85f, 0.20f, 1.0f));
    arrow.SetActive(false);
    panel.junkArrowIndicator = arrow;

    GameObject& full = GameObject::Create("JunkMaxCapacityWarning", junk.transform());
    Place(full, {1.0f, 0.5f}, {0.0f, 0.5f}, {-50.0f, 0.0f}, {130.0f, 56.0f});
    AddText(full, "FULL!", 40.0f, warningRed);
    full.SetActive(false);
    panel.junkMaxCapacityWarning = full;

    GameObject& levelObject = GameObject::Create("LevelText", panel.transform());
    Place(levelObject, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -32.0f}, {320.0f, 64.0f});
    panel.levelText = AddText(levelObject, "Level 1", 48.0f);

    // Running power-ups list themselves down the top right.
    GameObject& powerUps = GameObject::Create("PowerUpsHolderPanel", panel.transform());
    Place(powerUps, {1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -120.0f}, {240.0f, 400.0f});
    panel.powerUpsHolderPanel = powerUps;
    PowerUpsHolderSubPanel& timers = powerUps.AddComponent<PowerUpsHolderSubPanel>();
    timers.powerUpInfoHolderTemplate = PowerUpContent::TimerRowTemplate();
    // At this step four rows take 336 of the holder's 400.
    timers.rowSpacing = 84.0f;

    // This message and the next are 120 high with centres at 120 and 240, so they meet at y 180
    // and can show together. Both start without words.
    panel.generalPurposeWarningText =
        AddWarning(panel, "GeneralPurposeWarning", {0.0f, 120.0f}, 40.0f, warningRed);
    panel.notEnoughDigPowerWarningText =
        AddWarning(panel, "NotEnoughDigPowerWarning", {0.0f, 240.0f}, 36.0f, Color::White());
    WarningText& releaseToDig = AddWarning(panel, "ReleaseToDig", {0.0f, -260.0f}, 48.0f, Color::White());
    // Unlike the two messages above, this one gets its words here.
    releaseToDig.SetWarningText(releaseToDigMessage);
    releaseToDig.autoHideActive = false;  // stays until the first dig
    releaseToDig.animateAfterPopOut = true;
    panel.releaseToDigText = releaseToDig;

    GameObject& hint = GameObject::Create("DragToMoveTutorial", panel.transform());
    // The panel keeps only this outer object, so hiding it takes the hand and the words along. Of
    // its 120 units of height, the words fill the lowest 48 and the hand the top 64.
    Place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 220.0f}, {480.0f, 120.0f});
    GameObject& hand = GameObject::Create("DragToMoveHand", hint.transform());
    Place(hand, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    AddImage(hand, "Hand", Color(1.0f, 1.0f, 1.0f, 0.9f));
    GameObject& hintText = GameObject::Create("DragToMoveText", hint.transform());
    Place(hintText, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {480.0f, 48.0f});
    AddText(hintText, dragToMoveMessage, 36.0f);
    panel.dragToMoveTutorial = hint;
}
