/*
 * Component keeps its own flags and leaves the work to others: SceneGraph for refreshes and
 * destruction, RoutineRunner for routines and timed calls. StartRoutine and After both mark the
 * component as an owner, and the destructor reads that mark to skip the runner when there is
 * nothing to drop.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_graph.h"

namespace brisvane {

Component::Component() = default;
// A component freed without a destruction batch (its tree was simply deleted) takes its routines
// and timed calls with it.
Component::~Component() {
  if (ownsRoutines_ && !dying_) RoutineRunner::Drop({this});
}

Ref<Node> Component::NodeRef() const { return node_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On a node not yet woken only the flag changes, and no refresh is asked for.
  if (node_ != nullptr && node_->woken_) SceneGraph::Refresh(*this);
}

bool Component::ActiveAndEnabled() const {
  return enabled_ && node_ != nullptr && node_->ActiveInHierarchy();
}

RoutineRef Component::StartRoutine(Routine routine) {
  if (!Alive() || node_ == nullptr || !node_->ActiveInHierarchy()) {
    Log::Error("{}: a routine cannot start while the node is inactive",
               node_ != nullptr ? node_->Path() : std::string("(no node)"));
    return {};
  }
  ownsRoutines_ = true;
  return RoutineRunner::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineRef routine) {
  // An empty handle, or a routine owned by another component, is ignored.
  if (RoutineState* state = routine.Get(); state != nullptr && state->owner_ == this) state->Stop();
}

void Component::StopAllRoutines() { RoutineRunner::StopOwnedBy(*this); }

TimedCallRef Component::After(float seconds, std::function<void()> call, float repeat) {
  // Unlike StartRoutine this asks nothing of the node; a dead component gets an empty handle and
  // no log line.
  if (!Alive()) return {};
  ownsRoutines_ = true;
  return RoutineRunner::After(*this, seconds, std::move(call), repeat);
}

void Component::CancelTimedCalls() { RoutineRunner::CancelOwnedBy(*this); }

void Destroy(Node* node) { SceneGraph::QueueDestroy(node); }
void Destroy(Component* component) { SceneGraph::QueueDestroy(component); }
void DestroyNow(Node* node) { SceneGraph::DestroyNow(node); }
void DestroyNow(Component* component) { SceneGraph::DestroyNow(component); }

}  // namespace brisvane
