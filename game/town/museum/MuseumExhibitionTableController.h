#pragma once
#include <optional>
#include <vector>

#include "game/gameplay/collectables/TreasureID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

class ExhibitionTable;
class GameObject;
class MuseumSignboardController;
class Transform;
class TreasureSlot;

// The museum's exhibition: tables in a row, each with its slots, and a replica of every collected
// treasure on them. At start the tables are rebuilt from the saved collected treasures; each treasure
// sent later is presented: the camera shows the tables, the replica grows on its slot, and (for the
// player's first own treasure) the camera goes on to the signboard's new price. The presentation always
// ends with TreasureDisplaySequenceCompleted, which gives the player's input back.
//
// There are never more tables than obstacles: table i takes the place of obstacle i, which goes.
class MuseumExhibitionTableController final : public Behaviour {
public:
    static constexpr float cameraMoveDuration = 1.0f;
    static constexpr float replicaDelay = 1.25f;  // seconds after the send
    static constexpr float replicaGrowDuration = 0.5f;
    static constexpr float noRoomCompletionDelay = 0.1f;
    static constexpr float signboardFollowDelay = 2.0f;
    static constexpr float particleLifetime = 2.0f;

    int slotAmountInExhibitionTable = 4;
    std::optional<Template> exhibitionTableTemplate;  // root carries ExhibitionTable
    Ref<Transform> firstExhibitionTablePoint;         // tables go from here along its left (-right)
    float distBetweenExhibitionTables = 2.5f;
    Ref<Transform> exhibitionTablesHolder;
    std::vector<Ref<GameObject>> museumObstaclesThatIntersectExhibitionTables;
    std::optional<Template> revealParticleTemplate;          // may be absent
    float cameraWaitingDurationWhenTreasureRevealed = 2.0f;  // real-time seconds on the tables
    Ref<MuseumSignboardController> signboardController;
    Ref<Transform> treasureRevealCameraPoint;

    int ExhibitionTableCount() const { return static_cast<int>(exhibitionTables.size()); }
    const std::vector<Ref<ExhibitionTable>>& ExhibitionTables() const { return exhibitionTables; }
    // The first table in creation order nobody is looking at; none when every table has a viewer.
    ExhibitionTable* GetFirstNonViewerExhibitionTable() const;
#ifdef DIGSITE_DEVELOPER_BUILD
    // Developer menu: presents a Totem as the player's first own treasure while fewer than two are
    // collected.
    void SentTreasureTest();
#endif

protected:
    void OnEnable() override;   // listens to TreasureSentToMuseum
    void OnDisable() override;  // stops listening
    void Start() override;      // the tables and replicas of the saved collection

private:
    void OnTreasureSentToMuseum(TreasureID treasureID, bool isPlayerSentFirstTreasure);
    // The next free slot for a sent treasure, creating a table when the last one is full; none when the
    // tables are as many as the obstacles and all full.
    TreasureSlot* ChooseSlotForNewTreasure();
    ExhibitionTable* CreateTable();
    int MaxTableCount() const {
        return static_cast<int>(museumObstaclesThatIntersectExhibitionTables.size());
    }
    // The replica of treasureID on slot, as the slot's child; a warning and an empty slot without one.
    GameObject* CreateReplica(TreasureID treasureID, TreasureSlot& slot);
    void PresentNewTreasure(TreasureID treasureID, bool isPlayerSentFirstTreasure, TreasureSlot& slot);
    void EndPresentation(bool showSignboard);

    std::vector<Ref<ExhibitionTable>> exhibitionTables;  // in creation order
};
