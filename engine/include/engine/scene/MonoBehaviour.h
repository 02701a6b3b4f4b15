#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

/// A scripted behaviour: routines and delayed calls by name.
class MonoBehaviour : public Behaviour {
    VANTREL_TYPE(MonoBehaviour, Behaviour)

    ~MonoBehaviour() override;
    bool ReceivesFrameCallbacks() const override { return true; }

    /// Runs the routine at once up to its first wait. A second start of a running name makes a
    /// second copy. Logs an error and does nothing on an inactive object.
    RoutineId StartRoutine(const std::string& name, Routine routine);
    RoutineId StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }
    /// Starts a method registered with TypeBuilder::Routine by name (as scenes and tools do).
    RoutineId StartRoutineByName(const std::string& name);
    /// Stops every running copy of that name on this component.
    void StopRoutine(const std::string& name);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    int RunningRoutines(const std::string& name) const;

    /// Delayed calls of a method registered by name, in scaled time.
    void Invoke(const std::string& method, float delay);
    /// A period of 0 or less runs the call once per frame.
    void InvokeRepeating(const std::string& method, float delay, float period);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;
};

}  // namespace engine
