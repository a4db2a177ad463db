#pragma once
#include "game/gameplay/powerups/PowerUpID.h"
#include "game/ui/offers/OfferTypes.h"
#include "game/ui/panels/Panel.h"
#include "platform/engine/Template.h"
#include "platform/math/Math.h"

class Camera;
class GameObject;
class PowerUpPanelActivator;

// The power-ups' content: the objects the tuning names, the registry, the preview stage whose camera
// the offer panels show, and the HUD's timer row.
class PowerUpContent {
public:
    PowerUpContent() = delete;

    // Far below the world, past every game camera's far plane: only the preview camera sees the stage.
    static constexpr Vector3 previewStagePosition{0.0f, -2000.0f, 0.0f};

    // The power-up object templates the power-up tuning names ("PowerUpDigPower", ...).
    static void RegisterTemplates();
    static void CreateController();
    // The preview stage: one model per power-up id and its camera, with the controller that shows the
    // offered one. The camera is returned for the offer panels' preview images.
    static Camera& CreatePreviewStage();
    // Makes pad an offer pad: its player area, the fill bar lying on the floor in front of it and the
    // activator that opens the screen panel of panelType (300 or 310) for the power-up.
    static PowerUpPanelActivator& OfferPad(GameObject& pad, PowerUpID powerUpID, SpecialOfferType offerType,
                                           Panel::Type panelType = Panel::Type::SmallPowerUpOfferPanel);
    // A row of the HUD's list of running power-ups: the icon and the remaining time.
    static Template TimerRowTemplate();
};
