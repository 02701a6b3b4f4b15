/*
 * Keeps the per-frame dispatch lists, runs first Start calls and carries out destruction in two
 * steps. New components wait in pendingDispatch until MergePending sorts them into dispatch, from
 * which RebuildPhase filters one list per phase. Destroying first marks a whole tree and stops its
 * routines; FlushDestroyed later runs the callbacks, unlinks what was queued and moves it to the
 * scene's graveyard. Changes of component state flag the phase lists as dirty, so they are rebuilt
 * before their next use.
 */
#include "scene/EngineImpl.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool DispatchLess(const Component* a, const Component* b);
}

void Engine::Impl::RebuildPhase(int phase) {
    // Each phase owns one bit of skipPhases: phase 2 gives 1u << 2 = 4, so a component whose mask
    // contains 4 is left out of that list. The list needs no sort of its own because dispatch is
    // already in order.
    const unsigned char bit = static_cast<unsigned char>(1u << phase);
    auto& list = phaseLists[phase];
    list.clear();
    for (Component* c : dispatch)
        if (c && c->inDispatch && !(c->skipPhases & bit) && c->started && c->enableCalled && !c->markedDestroyed) list.push_back(c);
    phaseDirty[phase] = false;
}

void Engine::Impl::MergePending() {
    if (pendingDispatch.empty() && !dispatchDirty) return;
    for (bool& d : phaseDirty) d = true;
    // The sweep has to come before the merge. A component that left and was queued again still has
    // its old entry with inDispatch false; setting the flag for the new entry first would keep the
    // old one too, and the component would be dispatched twice.
    if (dispatchDirty) {
        std::erase_if(dispatch, [](Component* c) { return !c->inDispatch; });
        dispatchDirty = false;
    }
    if (pendingDispatch.empty()) return;
    std::vector<Component*> added;
    added.swap(pendingDispatch);
    added.erase(std::remove_if(added.begin(), added.end(), [](Component* c) { return c->IsDestroyed(); }), added.end());
    for (Component* c : added) c->inDispatch = true;
    std::sort(added.begin(), added.end(), DispatchLess);
    // When the smallest new entry does not sort before the last existing one, appending keeps the
    // order. With (order 0, id 50) at the end, a new (0, 51) is appended, while a new (-10, 51)
    // forces the full merge.
    bool appendOnly = dispatch.empty() || added.empty() || !DispatchLess(added.front(), dispatch.back());
    if (appendOnly) {
        dispatch.insert(dispatch.end(), added.begin(), added.end());
    } else {
        std::vector<Component*> merged;
        merged.reserve(dispatch.size() + added.size());
        std::merge(dispatch.begin(), dispatch.end(), added.begin(), added.end(), std::back_inserter(merged), DispatchLess);
        dispatch.swap(merged);
    }
}

namespace {
// Lower execution order goes first and the instance ID breaks ties: (-5, 20) comes before (0, 7),
// which comes before (0, 9). Both the sort and the merge depend on this same ordering.
bool DispatchLess(const Component* a, const Component* b) {
    if (a->GetType().ExecutionOrder() != b->GetType().ExecutionOrder())
        return a->GetType().ExecutionOrder() < b->GetType().ExecutionOrder();
    return a->GetInstanceID() < b->GetInstanceID();
}
}  // namespace

void Engine::Impl::RemoveFromDispatch(Component* c) {
    if (!c->inDispatch) {
        // Not merged yet, so the pointer can only sit in the pending list. It is erased at once,
        // since the next merge would otherwise dereference it.
        pendingDispatch.erase(std::remove(pendingDispatch.begin(), pendingDispatch.end(), c), pendingDispatch.end());
        return;
    }
    // Dropped lazily: the next merge sweeps every entry that left (no search per component).
    c->inDispatch = false;
    dispatchDirty = true;
}

void Engine::Impl::PurgeDispatch() {
    if (dispatchDirty) {
        std::erase_if(dispatch, [](Component* c) { return !c->inDispatch; });
        dispatchDirty = false;
    }
    // The phase lists hold raw pointers too. They are emptied outright rather than filtered, as
    // the dirty flags make the next dispatch rebuild them from the swept list.
    for (auto& list : phaseLists) list.clear();
    for (bool& d : phaseDirty) d = true;
}

void Engine::Impl::RunStarts() {
    if (pendingStarts.empty()) return;
    std::vector<Ref<Component>> batch;
    // Swapping empties the queue first, so a component queued by some Start call waits for the
    // next run instead of growing the batch during the loop.
    batch.swap(pendingStarts);
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        // Refs without an object sort to the end: a live one against an empty one gives true, an
        // empty one against anything gives false. That keeps the comparison consistent and
        // DispatchLess away from null.
        if (!a.get() || !b.get()) return a.get() != nullptr;
        return DispatchLess(a.get(), b.get());
    });
    for (auto& ref : batch) {
        Component* c = ref.Alive();
        if (!c || c->started) continue;
        if (!c->enableCalled) {
            // Disabled before its first frame: it starts once enabled again.
            continue;
        }
        // Set before the call, so a second entry for the same component is skipped. StateChanged
        // then marks the phase lists stale, which lets the next rebuild pick up the newly started
        // component.
        c->started = true;
        StateChanged();
        c->Start();
    }
}

// A destroyed object's routines stop when Destroy is called, not at the flush: one resumed later
// in the same frame would meet its object (and its children) already destroyed. A routine that
// destroys its own object runs on to its next wait and no further. One pass over the running
// routines serves the whole marked tree.
void Engine::Impl::MarkDestroyedTree(Object* object) {
    // Marking must come first, because the predicate below selects routines by the destroyed state
    // of their owner.
    MarkTree(object);
    routines.StopWhere([](const RoutineEntry& e) { return e.owner && e.owner->IsDestroyed(); });
    if (!shuttingDown) routines.Cleanup();
}

void Engine::Impl::MarkTree(Object* object) {
    StateChanged();
    object->control->destroyed = true;
    // Components carry the mark twice, in the control block and in markedDestroyed. The dispatch
    // and message loops read the second, so both have to be set together.
    if (auto* comp = dynamic_cast<Component*>(object)) comp->markedDestroyed = true;
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        for (auto& c : g->components) {
            c->control->destroyed = true;
            c->markedDestroyed = true;
        }
        for (Transform* child : g->transform()->Children()) MarkTree(child->gameObject());
    } else if (auto* t = dynamic_cast<Transform*>(object)) {
        // Destroying a transform destroys its object.
        if (t->gameObject()) MarkTree(t->gameObject());
    }
}

// Each flag is cleared before its callback, so a repeated release, or one reached from inside the
// callback, does not call it again. OnDisable comes before OnDestroy, and a component that never
// awoke gets no OnDestroy.
void Engine::Impl::ReleaseComponent(Component* c) {
    if (c->enableCalled) {
        c->enableCalled = false;
        c->OnDisable();
    }
    if (c->awoken) {
        c->awoken = false;  // OnDestroy runs once even when a child is also queued on its own
        c->OnDestroy();
    }
    RemoveFromDispatch(c);
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
        // A null name matches every routine and every pending invoke of this component.
        engine.StopRoutines(mb, nullptr);
        engine.CancelInvokes(mb, nullptr);
    }
}

void Engine::Impl::FlushDestroyed() {
    // Handlers may destroy more: loop until nothing is queued.
    while (!destroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue);
        for (auto& ref : batch) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                std::vector<GameObject*> subtree;
                // Children are marked too; collect them all, callbacks first, then release.
                std::vector<GameObject*> stack{g};
                while (!stack.empty()) {
                    GameObject* x = stack.back();
                    stack.pop_back();
                    subtree.push_back(x);
                    for (Transform* ch : x->transform()->Children()) stack.push_back(ch->gameObject());
                }
                for (GameObject* x : subtree) {
                    // The count is taken before any callback: components added by a handler are
                    // not released in this loop, and the second bound covers a list that has
                    // shrunk.
                    size_t n = x->components.size();
                    for (size_t i = 0; i < n && i < x->components.size(); ++i) ReleaseComponent(x->components[i].get());
                }
                // Just the top of the subtree is cut from its parent. The links below it stay as
                // they are, since those objects leave the scene together.
                if (Transform* p = g->transform()->parent()) {
                    auto& sib = p->children;
                    sib.erase(std::remove(sib.begin(), sib.end(), g->transform()), sib.end());
                    g->transform()->parentTf = nullptr;
                }
                // Moved to the graveyard in one sweep per scene once the queue is empty.
                for (GameObject* x : subtree)
                    if (Scene* s = x->scene()) s->needsCompaction = true;
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                ReleaseComponent(c);
                GameObject* owner = c->gameObject();
                if (!owner) continue;
                auto& list = owner->components;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
                if (it != list.end()) {
                    // Ownership is taken out of the list before the erase, so the component
                    // outlives its slot. With a scene it moves to the graveyard; without one it is
                    // freed at the end of this block.
                    auto owned = std::move(*it);
                    list.erase(it);
                    owner->ComponentsChanged();
                    if (owner->scene()) owner->scene()->componentGraveyard.push_back(std::move(owned));
                }
            }
        }
    }
    CompactScenes();
}

void Engine::Impl::CompactScenes() {
    for (auto& scene : engine.Scenes()) {
        if (!scene->needsCompaction) continue;
        scene->needsCompaction = false;
        auto& objs = scene->objects;
        // Survivors keep their relative order: from A, B, C, D with B and D destroyed, objects
        // ends as A, C and the graveyard gains B, D. The moved-from slots are then erased.
        auto keep = std::stable_partition(objs.begin(), objs.end(), [](const std::unique_ptr<GameObject>& o) {
            return !o->IsDestroyed();
        });
        for (auto it = keep; it != objs.end(); ++it) scene->graveyard.push_back(std::move(*it));
        objs.erase(keep, objs.end());
    }
}

void Engine::Impl::RunDelayedDestroys() {
    if (delayedDestroys.empty()) return;
    double now = engine.clock().time;
    std::vector<Delayed> due;
    // Entries that stay are those still in the future with an object present. One due at 5.0 is
    // taken when the time is exactly 5.0, and entries whose object is gone leave the list as well.
    auto it = std::stable_partition(delayedDestroys.begin(), delayedDestroys.end(),
                                    [&](const Delayed& d) { return d.due > now && d.object; });
    due.assign(std::make_move_iterator(it), std::make_move_iterator(delayedDestroys.end()));
    delayedDestroys.erase(it, delayedDestroys.end());
    // The due entries were moved out beforehand, so this loop does not depend on delayedDestroys
    // staying unchanged while objects are being marked.
    for (auto& d : due)
        if (Object* o = d.object.Alive()) engine.MarkDestroyed(o, 0);
}

}  // namespace engine
