#pragma once
#ifdef DIGSITE_DEVELOPER_BUILD
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

class Transform;
class Worker;

// Adds and removes workers for the debug console (developer builds). A worker it creates stands at the
// spawn point moved 2 m to the world's left per worker it lists, with an id of its own that no hired
// worker ever takes and the point it was made at as its idle town position, so level changes and save
// cycles treat it as they treat a hired one. A second manager destroys its own object.
class WorkerManager final : public Behaviour {
public:
    static Ref<WorkerManager> Instance;
    static constexpr const char* workerIDPrefix = "debug_worker_";

    std::optional<Template> workerTemplate;  // a Worker
    Ref<Transform> spawnTransform;

    // The new worker, or none (logged) without a template, a spawn point or a Worker on the template.
    Worker* CreateWorker();
    // Destroys the last listed worker; nothing when none is listed.
    void RemoveWorker();
    void SetWorkersCanMove(bool value);
    // The listed workers, oldest first; destroyed ones are left out.
    std::vector<Worker*> Workers() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Worker>> workers;
    int nextID = 0;
};
#endif
