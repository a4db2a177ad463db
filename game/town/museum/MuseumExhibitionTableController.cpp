/*
 * Builds the row of display tables and runs the timed presentation of a newly sent treasure. Start
 * fills tables from the saved collection without any camera work; after that the
 * TreasureSentToMuseum event drives the class: choose a slot, mark it taken, then run two separate
 * timer chains, one for the camera and one for the replica. The callbacks hold Refs and test them
 * when they fire, since the controller or the slot may be gone by then.
 */
#include "game/town/museum/MuseumExhibitionTableController.h"

#include <algorithm>
#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/gameplay/collectables/TreasureManager.h"
#include "game/town/museum/ExhibitionTable.h"
#include "game/town/museum/MuseumBuilding.h"
#include "game/town/museum/MuseumSignboardController.h"
#include "game/town/museum/TreasureSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace {

void RaiseDisplayCompleted() {
    EventManager::Get<TreasureDisplaySequenceCompleted>().Execute();
}

// Flies the camera to point; the presentation keeps its own time, so a fly-to cut short by someone else
// (a zone the player leaves, another presentation) can never leave the player's input off.
void ShowPoint(Transform* point) {
    CameraController* camera = CameraController::Instance.Get();
    if (camera && point) camera->MoveToPoint(*point, MuseumExhibitionTableController::cameraMoveDuration);
}

void FollowPlayer(float delay) {
    if (CameraController* camera = CameraController::Instance.Get()) camera->SetCanFollow(true, delay);
}

}  // namespace

void MuseumExhibitionTableController::OnEnable() {
    EventManager::Get<TreasureSentToMuseum>().AddListener(
        this, &MuseumExhibitionTableController::OnTreasureSentToMuseum);
}

void MuseumExhibitionTableController::OnDisable() {
    EventManager::Get<TreasureSentToMuseum>().RemoveListener(
        this, &MuseumExhibitionTableController::OnTreasureSentToMuseum);
}

void MuseumExhibitionTableController::Start() {
    if (!SaveManager::Instance) return;
    const std::vector<TreasureID> collected = SaveManager::Instance->GetCollectedTreasureIDs();
    if (collected.empty()) return;
    // At least 1, so the division below can't be by zero.
    const int perTable = std::max(1, slotAmountInExhibitionTable);
    // Rounds up: with 4 slots per table, 4 treasures give 7 / 4 = 1 table and 5 give 8 / 4 = 2.
    const int needed = (static_cast<int>(collected.size()) + perTable - 1) / perTable;
    Log::Info("Collected Treasure Count => " + std::to_string(collected.size()) +
              " Needed Exhibition Table Count => " + std::to_string(needed));
    std::size_t next = 0;
    // Stops at the table limit, so treasures beyond the last table's slots are not shown.
    for (int t = 0; t < needed && ExhibitionTableCount() < MaxTableCount(); ++t) {
        ExhibitionTable* table = CreateTable();
        if (!table) break;
        for (int s = 0; s < perTable && next < collected.size(); ++s) {
            TreasureSlot* slot = table->GetFirstAvailableTreasureSlot();
            if (!slot) break;
            const TreasureID id = collected[next++];
            // A treasure without a replica is used up but leaves its slot free, so the next one in
            // the list is offered the same slot.
            if (CreateReplica(id, *slot)) slot->SetIsHoldingTreasure(true);
        }
    }
}

ExhibitionTable* MuseumExhibitionTableController::GetFirstNonViewerExhibitionTable() const {
    // Refs to destroyed tables are skipped rather than returned.
    for (const Ref<ExhibitionTable>& table : exhibitionTables)
        if (table && !table->Viewer()) return table.Get();
    return nullptr;
}

ExhibitionTable* MuseumExhibitionTableController::CreateTable() {
    const Transform* first = firstExhibitionTablePoint.Get();
    if (!exhibitionTableTemplate || !first) {
        Log::Warning("MuseumExhibitionTableController on '" + name() +
                     "' has no table template or first table point; no table is made");
        return nullptr;
    }
    // Taken before the new table joins the list, so it is that table's own index. With a spacing
    // of 2.5, index 0 stands on the first point and index 2 stands 5 units to its left.
    const int index = ExhibitionTableCount();
    const Vector3 position =
        first->position() - first->right() * (distBetweenExhibitionTables * static_cast<float>(index));
    GameObject& object = Instantiate(*exhibitionTableTemplate, position, first->rotation());
    if (Transform* holder = exhibitionTablesHolder.Get()) object.transform().SetParent(*holder, true);
    ExhibitionTable* table = object.GetComponent<ExhibitionTable>();
    if (!table) {
        Log::Warning("MuseumExhibitionTableController on '" + name() + "': the table template '" +
                     object.name + "' has no ExhibitionTable");
        // The object goes before it is listed, so a template without the component uses up no
        // index and hides no obstacle.
        Destroy(object);
        return nullptr;
    }
    exhibitionTables.emplace_back(*table);
    if (index < MaxTableCount())
        if (GameObject* obstacle = museumObstaclesThatIntersectExhibitionTables[index].Get())
            obstacle->SetActive(false);
    // Raised last, when the table stands and its obstacle is hidden, so listeners find the
    // finished layout.
    EventManager::Get<RefreshNavmeshSurface>().Execute();
    return table;
}

// Does not mark the slot as holding anything; the callers do that, before or after the call, and
// must undo an early mark when this returns null.
GameObject* MuseumExhibitionTableController::CreateReplica(TreasureID treasureID, TreasureSlot& slot) {
    const Template* replica =
        TreasureManager::Instance ? TreasureManager::Instance->GetTreasureReplicaWithID(treasureID) : nullptr;
    if (!replica) {
        Log::Warning("MuseumExhibitionTableController on '" + name() + "': no replica of " +
                     std::string(NameOf(treasureID).value_or("?")) +
                     " in the treasure registry; its slot stays empty");
        return nullptr;
    }
    const Transform& place = slot.transform();
    return &Instantiate(*replica, place.position(), place.rotation(), slot.transform());
}

TreasureSlot* MuseumExhibitionTableController::ChooseSlotForNewTreasure() {
    // Looks for room on the newest table alone; earlier tables are not searched again, even if one
    // of their slots has been given back.
    if (!exhibitionTables.empty()) {
        if (ExhibitionTable* last = exhibitionTables.back().Get())
            if (TreasureSlot* slot = last->GetFirstAvailableTreasureSlot()) return slot;
    }
    if (ExhibitionTableCount() >= MaxTableCount()) return nullptr;
    ExhibitionTable* table = CreateTable();
    return table ? table->GetFirstAvailableTreasureSlot() : nullptr;
}

void MuseumExhibitionTableController::OnTreasureSentToMuseum(TreasureID treasureID,
                                                             bool isPlayerSentFirstTreasure) {
    TreasureSlot* slot = ChooseSlotForNewTreasure();
    if (!slot) {
        // No room left to show it: the player gets his input back all the same.
        Tweens::DelayedCall(noRoomCompletionDelay, RaiseDisplayCompleted);
        return;
    }
    // Taken now, so a second treasure sent before this replica appears goes to the next slot.
    slot->SetIsHoldingTreasure(true);
    PresentNewTreasure(treasureID, isPlayerSentFirstTreasure, *slot);
}

void MuseumExhibitionTableController::PresentNewTreasure(TreasureID treasureID,
                                                         bool isPlayerSentFirstTreasure, TreasureSlot& slot) {
    const Ref<MuseumExhibitionTableController> self(this);
    ShowPoint(treasureRevealCameraPoint.Get());
    Tweens::DelayedCall(cameraMoveDuration, [self, isPlayerSentFirstTreasure] {
        const float wait = self ? self->cameraWaitingDurationWhenTreasureRevealed : 0.0f;
        Tweens::DelayedCall(
            wait,
            [self, isPlayerSentFirstTreasure] {
                // If the controller is gone, the camera and the player's input are still released
                // here; returning early would leave the player waiting for the completed event.
                if (!self) {
                    FollowPlayer(0.0f);
                    RaiseDisplayCompleted();
                    return;
                }
                self->EndPresentation(isPlayerSentFirstTreasure);
            },
            true);
    });

    const Ref<TreasureSlot> slotRef(slot);
    Tweens::DelayedCall(replicaDelay, [self, slotRef, treasureID] {
        if (!self || !slotRef) return;
        GameObject* replica = self->CreateReplica(treasureID, *slotRef);
        if (!replica) {
            // Gives back the slot reserved at the send, so a later treasure can use it.
            slotRef->SetIsHoldingTreasure(false);
            return;
        }
        Transform& model = replica->transform();
        // The template's own scale has to be read before it is set to zero, because it is the size
        // the tween grows to.
        const Vector3 scale = model.localScale();
        model.SetLocalScale(Vector3(0.0f));
        Tweens::Scale(model, scale, replicaGrowDuration).SetEase(Ease::Linear);
        if (self->revealParticleTemplate) {
            GameObject& particle =
                Instantiate(*self->revealParticleTemplate, model.position(), Math::Euler(-90.0f, 0.0f, 0.0f));
            Destroy(particle, particleLifetime);
        }
    });
}

// Closes the camera chain. Both branches release the camera and raise the completed event, the
// signboard branch one camera move later.
void MuseumExhibitionTableController::EndPresentation(bool showSignboard) {
    MuseumSignboardController* signboard = signboardController.Get();
    if (!showSignboard || !signboard) {
        FollowPlayer(0.0f);
        RaiseDisplayCompleted();
        return;
    }
    ShowPoint(signboard->CameraPointForSignboard());
    const Ref<MuseumExhibitionTableController> self(this);
    Tweens::DelayedCall(cameraMoveDuration, [self] {
        MuseumSignboardController* board = self ? self->signboardController.Get() : nullptr;
        if (board) {
            // The museum is expected on this same object. Its price is read when the camera
            // arrives, not when the treasure was sent; without a museum the text stays and the
            // particle still plays.
            const MuseumBuilding* museum = self->gameObject().GetComponent<MuseumBuilding>();
            if (museum) board->UpdateTicketPrice(museum->TicketPrice(), true);
            board->PlaySignboardParticle();
        }
        // The camera rests on the sign for 2 more seconds, but the completed event is raised at
        // once and does not wait for it.
        FollowPlayer(signboardFollowDelay);
        RaiseDisplayCompleted();
    });
}

#ifdef DIGSITE_DEVELOPER_BUILD
void MuseumExhibitionTableController::SentTreasureTest() {
    // Calls the handler directly instead of raising the event, so other listeners to
    // TreasureSentToMuseum hear nothing of this test.
    if (SaveManager::Instance && SaveManager::Instance->GetCollectedTreasureIDs().size() < 2)
        OnTreasureSentToMuseum(TreasureID::Totem, true);
}
#endif
