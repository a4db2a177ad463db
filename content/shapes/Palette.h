#pragma once
#include "game/gameplay/collectables/MaterialID.h"
#include "game/gameplay/collectables/TreasureID.h"
#include "platform/math/Color.h"

// What everything wears until there is art: one colour per kind of thing, far enough from the others
// (and from the sky and the floors) that a player, and the screenshot test, tell them apart by hue. The
// window lights with white light, so a colour only gets lighter or darker on screen, never another hue.
// New content takes its colours from here, and a kind that is new gets its row here first.
struct Palette {
    Palette() = delete;

    // The world.
    static constexpr Color sky{0.56f, 0.78f, 0.95f};
    static constexpr Color townFloor{0.80f, 0.75f, 0.64f};      // paved sandstone
    static constexpr Color townPaving{0.72f, 0.67f, 0.57f};     // every other slab
    static constexpr Color townRoad{0.58f, 0.56f, 0.55f};       // the main road from the dig sites
    static constexpr Color siteFloor{0.46f, 0.64f, 0.32f};      // grass round the grounds
    static constexpr Color siteStripes{0.40f, 0.57f, 0.28f};    // mown the other way
    static constexpr Color digAreaBorder{0.90f, 0.86f, 0.74f};  // the pale kerb round a dig area
    // Grounds by hardness: softer is lighter.
    static constexpr Color soil{0.62f, 0.46f, 0.28f};
    static constexpr Color clay{0.58f, 0.36f, 0.22f};
    static constexpr Color gravel{0.47f, 0.44f, 0.40f};
    static constexpr Color rock{0.36f, 0.34f, 0.33f};
    // Share of a ground's colour lost per metre below its top (material property "DepthShade").
    static constexpr float groundDepthShade = 0.45f;

    // Characters: the player, and the workers in theirs.
    static constexpr Color playerShirt{0.92f, 0.40f, 0.12f};
    static constexpr Color playerTrousers{0.20f, 0.27f, 0.52f};
    static constexpr Color helmet{1.00f, 0.80f, 0.10f};
    static constexpr Color workerShirt{0.16f, 0.62f, 0.60f};
    static constexpr Color workerTrousers{0.36f, 0.30f, 0.26f};
    static constexpr Color skin{0.96f, 0.78f, 0.62f};
    static constexpr Color shovelHandle{0.55f, 0.36f, 0.18f};
    static constexpr Color shovelBlade{0.70f, 0.72f, 0.76f};

    // Items (ingots and the coloured item materials: ItemMaterial).
    static constexpr Color cogWheel{0.58f, 0.60f, 0.64f};
    static constexpr Color bottle{0.30f, 0.62f, 0.42f};
    static constexpr Color tire{0.16f, 0.16f, 0.18f};
    static constexpr Color barrel{0.72f, 0.26f, 0.18f};
    static constexpr Color gateKey{0.98f, 0.78f, 0.18f};
    static constexpr Color note{0.40f, 0.72f, 0.38f};      // a banknote
    static constexpr Color noteBand{0.93f, 0.90f, 0.78f};  // the paper band round a bundle
    static constexpr Color treasure{0.90f, 0.70f, 0.20f};
    static constexpr Color treasureChest{0.48f, 0.30f, 0.16f};

    // Buildings, each kind its own.
    static constexpr Color siftingTank{0.40f, 0.50f, 0.64f};  // steel blue
    static constexpr Color siftingWalls{0.55f, 0.38f, 0.72f};
    static constexpr Color siftingRoof{0.34f, 0.22f, 0.45f};
    static constexpr Color salesWalls{0.95f, 0.90f, 0.55f};
    static constexpr Color salesRoof{0.70f, 0.20f, 0.26f};
    static constexpr Color truckCab{0.22f, 0.42f, 0.80f};
    static constexpr Color truckBed{0.58f, 0.58f, 0.60f};
    static constexpr Color truckTailgate{0.48f, 0.48f, 0.52f};
    static constexpr Color truckBumper{0.30f, 0.30f, 0.33f};
    static constexpr Color wheels{0.12f, 0.12f, 0.14f};
    static constexpr Color window{0.70f, 0.86f, 0.95f};  // glass: truck cabs, shop windows
    static constexpr Color workerHouseWalls{0.80f, 0.62f, 0.38f};
    static constexpr Color workerHouseRoof{0.25f, 0.45f, 0.40f};
    static constexpr Color shredderBody{0.32f, 0.55f, 0.34f};  // the machine house
    static constexpr Color shredderRoof{0.18f, 0.34f, 0.20f};
    static constexpr Color shredderTank{0.36f, 0.38f, 0.36f};    // dark steel
    static constexpr Color shredderBlades{0.75f, 0.75f, 0.78f};  // the drums in the tank
    static constexpr Color museumWalls{0.93f, 0.92f, 0.88f};     // marble: the pillars
    static constexpr Color museumRoof{0.52f, 0.58f, 0.70f};      // the low walls and the pillars' caps
    static constexpr Color museumFloor{0.86f, 0.84f, 0.78f};
    static constexpr Color museumDesk{0.55f, 0.36f, 0.20f};       // the cash desk and the planters' tubs
    static constexpr Color exhibitionTable{0.58f, 0.14f, 0.20f};  // velvet
    static constexpr Color planter{0.30f, 0.55f, 0.28f};
    static constexpr Color signboard{0.16f, 0.26f, 0.55f};
    static constexpr Color museumFence{0.78f, 0.66f, 0.35f};
    static constexpr Color indicator{1.00f, 0.85f, 0.20f};  // the arrows that point a player somewhere
    static constexpr Color queueFull{1.00f, 0.30f, 0.20f};  // the marks of a full queue
    static constexpr Color upgradeBuilding{0.26f, 0.62f, 0.86f};
    static constexpr Color skinShop{0.92f, 0.50f, 0.68f};
    static constexpr Color gate{0.45f, 0.30f, 0.18f};  // the doors
    static constexpr Color gateFence{0.55f, 0.42f, 0.30f};
    static constexpr Color gateLock{0.98f, 0.78f, 0.18f};  // and the padlocks of the unlock spots
    static constexpr Color lockShackle{0.70f, 0.70f, 0.72f};
    static constexpr Color unlockSpot{1.00f, 0.86f, 0.30f};
    static constexpr Color unlockSilhouette{0.85f, 0.85f, 0.90f, 0.35f};  // a see-through ghost of a building
    static constexpr Color dynamiteStation{0.85f, 0.16f, 0.12f};
    static constexpr Color fillerTruck{0.85f, 0.70f, 0.20f};
    static constexpr Color goldenShovel{1.00f, 0.76f, 0.12f};  // the dig-power boost
    static constexpr Color powerUpPad{0.98f, 0.62f, 0.16f};    // offer pads and their rings
    // The flat marks on the floor where a character stands to be served.
    static constexpr Color playerArea{0.97f, 0.97f, 0.92f};
    static constexpr Color workerArea{0.62f, 0.86f, 0.92f};
    // The museum's visitors: shirts by kind, one pair of trousers.
    static constexpr Color visitorShirts[] = {
        {0.85f, 0.30f, 0.45f}, {0.30f, 0.50f, 0.85f}, {0.55f, 0.75f, 0.30f}};
    static constexpr Color visitorTrousers{0.28f, 0.28f, 0.34f};
    static constexpr Color cashierShirt{0.20f, 0.45f, 0.45f};
    static constexpr Color buildingName{1.00f, 1.00f, 1.00f};
    // The tutorials' arrows over what they point at, and the markers over dirt left lying.
    static constexpr Color tutorialArrow{0.78f, 0.20f, 0.95f};

    // The interface.
    static constexpr Color panel{0.13f, 0.17f, 0.27f, 0.94f};
    static constexpr Color panelText{1.00f, 1.00f, 1.00f};
    static constexpr Color button{0.30f, 0.72f, 0.32f};
    static constexpr Color buttonDecline{0.82f, 0.30f, 0.26f};
    static constexpr Color buttonPay{0.95f, 0.75f, 0.20f};    // pays with the game's money
    static constexpr Color buttonWatch{0.30f, 0.55f, 0.90f};  // pays with an advertisement
    static constexpr Color buttonGreyed{0.55f, 0.55f, 0.55f};
    static constexpr Color previewBackdrop{0.22f, 0.28f, 0.42f};  // behind a power-up's preview
    static constexpr Color buttonText{1.00f, 1.00f, 1.00f};
    static constexpr Color moneyIcon{0.35f, 0.80f, 0.35f};
    static constexpr Color junkIcon{0.60f, 0.55f, 0.50f};
    static constexpr Color keyIcon{0.95f, 0.80f, 0.25f};
    static constexpr Color warningText{1.00f, 0.35f, 0.25f};

    // The colour of an item material: named colours read as their names, ingots as their metal or stone.
    static Color ItemMaterial(MaterialID id);
    // A treasure's colour (its replica's too): each reads as what it is.
    static Color Treasure(TreasureID id);
};
