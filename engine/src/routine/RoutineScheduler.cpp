#include "routine/RoutineScheduler.h"

#include <algorithm>

namespace engine {

namespace {
constexpr size_t kEntryBlock = 256;
// How far ahead a pass fetches entries, and (half as far) their frames.
constexpr size_t kFetchAhead = 16;

// Frame times are floats summed into the clock, so 25 frames of 0.02f add up to a hair under 0.5.
// A wait ends on the first frame whose time reaches its deadline, the deadline brought forward
// by a millionth of the wait: far more than the rounding of a float per frame (6e-8 of it), far
// less than any frame.
constexpr double kDeadlineSlack = 1e-6;
double Deadline(double now, double amount) { return now + amount - std::max(amount, 0.0) * kDeadlineSlack; }

// Ends the routine for good: its frame, and whatever its last wait held, are released.
void ReleaseFrame(RoutineEntry& e) {
    e.done = true;
    e.waitToken = 0;
    if (e.root) e.root.destroy();
    e.root = nullptr;
    e.leaf = nullptr;
    e.predicate = nullptr;
    e.custom.reset();
}
}

void RoutineScheduler::TimerQueue::Grow() {
    std::vector<Timer> bigger(std::max<size_t>(64, ring.size() * 2));
    for (size_t k = 0; k < count; ++k) bigger[k] = At(k);
    ring.swap(bigger);
    head = 0;
}

void RoutineScheduler::TimerQueue::Push(const Timer& t) {
    if (count == 0 || Earlier(At(count - 1), t)) {
        if (count == ring.size()) Grow();
        ring[(head + count) & (ring.size() - 1)] = t;
        ++count;
        return;
    }
    heap.push_back(t);
    std::push_heap(heap.begin(), heap.end(), [](const Timer& a, const Timer& b) { return Earlier(b, a); });
}

bool RoutineScheduler::TimerQueue::PopDue(double now, Timer& out) {
    bool fromRun = count > 0;
    if (!heap.empty() && (!fromRun || Earlier(heap.front(), At(0)))) fromRun = false;
    else if (!fromRun) return false;
    if (fromRun) {
        if (At(0).until > now) return false;
        out = At(0);
        head = (head + 1) & (ring.size() - 1);
        --count;
        return true;
    }
    if (heap.front().until > now) return false;
    std::pop_heap(heap.begin(), heap.end(), [](const Timer& a, const Timer& b) { return Earlier(b, a); });
    out = heap.back();
    heap.pop_back();
    return true;
}

RoutineEntry& RoutineScheduler::NewEntry() {
    if (freeEntries.empty()) {
        // Entries come in blocks: routines started together sit together in memory.
        blocks.push_back(std::make_unique<RoutineEntry[]>(kEntryBlock));
        RoutineEntry* block = blocks.back().get();
        for (size_t i = kEntryBlock; i-- > 0;) freeEntries.push_back(&block[i]);
    }
    RoutineEntry* e = freeEntries.back();
    freeEntries.pop_back();
    return *e;
}

long long RoutineScheduler::Start(MonoBehaviour* owner, const std::string& name, Routine routine) {
    RoutineEntry& e = NewEntry();
    e.owner = owner;
    e.name = name;
    e.id = ++lastId;
    e.root = routine.Release();
    e.leaf = e.root;
    e.root.promise().entry = &e;
    e.scheduler = this;
    e.wait = WaitKind::NextFrame;
    e.frame = clock.frameCount;
    e.done = e.stopped = e.failed = e.finished = false;
    e.slot = live.size();
    live.push_back(&e);
    long long id = e.id;
    Resume(e);
    Cleanup();
    return id;
}

void RoutineScheduler::Wait(RoutineEntry& e, WaitKind kind, double amount) {
    // The common case first: a routine that waits a frame, again.
    if (kind == WaitKind::NextFrame && e.wait == WaitKind::NextFrame) {
        e.frame = clock.frameCount;
        e.waitToken = ++lastToken;
        frameWaiters.push_back({&e, e.waitToken});
        return;
    }
    // Only these waits leave state behind; the rest stay within the entry's first cache line.
    if (e.wait == WaitKind::Until) e.predicate = nullptr;
    else if (e.wait == WaitKind::Custom) e.custom.reset();
    e.wait = kind;
    e.frame = clock.frameCount;
    e.waitToken = ++lastToken;
    switch (kind) {
        case WaitKind::ScaledSeconds:
            e.until = Deadline(clock.time, amount);
            scaled.Push({e.until, e.waitToken, &e});
            break;
        case WaitKind::RealSeconds:
            e.until = Deadline(clock.unscaledTime, amount);
            real.Push({e.until, e.waitToken, &e});
            break;
        case WaitKind::FixedStep: fixedWaiters.push_back({&e, e.waitToken}); break;
        case WaitKind::EndOfFrame: endWaiters.push_back({&e, e.waitToken}); break;
        default: frameWaiters.push_back({&e, e.waitToken}); break;
    }
}

// The awaiters' entry points live beside Wait, so every wait files itself without a second call.
namespace detail {
void SetWait(Routine::promise_type& p, WaitKind kind, double amount) {
    if (p.entry) p.entry->scheduler->Wait(*p.entry, kind, amount);
}
void SetUntil(Routine::promise_type& p, std::function<bool()> predicate) {
    if (!p.entry) return;
    p.entry->scheduler->Wait(*p.entry, WaitKind::Until, 0);
    p.entry->predicate = std::move(predicate);
}
void SetCustom(Routine::promise_type& p, std::shared_ptr<CustomWait> wait) {
    if (!p.entry) return;
    p.entry->scheduler->Wait(*p.entry, WaitKind::Custom, 0);
    p.entry->custom = std::move(wait);
}
}  // namespace detail

void RoutineScheduler::Resume(RoutineEntry& e) {
    if (e.done || e.stopped) return;
    ++depth;
    e.leaf.resume();
    --depth;
    if (e.failed) e.done = true;
    if (e.done) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.finished) return;
    e.finished = true;
    finished.push_back(&e);
}

int RoutineScheduler::Count(const MonoBehaviour* owner, const std::string& name) const {
    int n = 0;
    for (const RoutineEntry* e : live)
        if (e->owner == owner && e->name == name && !e->done && !e->stopped) ++n;
    return n;
}

void RoutineScheduler::Cleanup() {
    // A frame may only be destroyed while no routine is running; destroying one runs the
    // destructors of its locals, which may stop more routines (handled in this same loop).
    if (depth > 0 || finished.empty()) return;
    ++depth;
    for (size_t i = 0; i < finished.size(); ++i) {
        RoutineEntry& e = *finished[i];
        ReleaseFrame(e);
        e.owner = nullptr;
        RoutineEntry* last = live.back();
        live[e.slot] = last;
        last->slot = e.slot;
        live.pop_back();
        freeEntries.push_back(&e);
    }
    finished.clear();
    --depth;
}

void RoutineScheduler::ReleaseAll() {
    ++depth;
    while (!live.empty()) {
        RoutineEntry& e = *live.back();
        live.pop_back();
        ReleaseFrame(e);
    }
    finished.clear();
    --depth;
}

std::vector<RoutineScheduler::Item> RoutineScheduler::TakeSpare() {
    std::vector<Item> list;
    list.swap(spare);
    list.clear();
    return list;
}

void RoutineScheduler::ResumeList(std::vector<Item>& list) {
    std::vector<Item> batch = TakeSpare();
    batch.swap(list);
    const size_t n = batch.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kFetchAhead < n) FetchAhead(batch[i + kFetchAhead / 2].entry, batch[i + kFetchAhead].entry);
        if (Live(*batch[i].entry, batch[i].token)) Resume(*batch[i].entry);
    }
    if (batch.capacity() > spare.capacity()) spare.swap(batch);
}

void RoutineScheduler::ResumeFrameWaiters() {
    std::vector<Item> batch = TakeSpare();
    batch.swap(frameWaiters);
    const size_t n = batch.size();
    // The frame number stands still during a pass: read once, not after every resume.
    const long long frame = clock.frameCount;
    for (size_t i = 0; i < n; ++i) {
        if (i + kFetchAhead < n) FetchAhead(batch[i + kFetchAhead / 2].entry, batch[i + kFetchAhead].entry);
        const Item& s = batch[i];
        RoutineEntry& e = *s.entry;
        if (!Live(e, s.token)) continue;
        // Waits begun in this frame wake in a later one; they keep their place in the order.
        bool ready = frame > e.frame;
        if (ready && e.wait == WaitKind::Until) ready = !e.predicate || e.predicate();
        else if (ready && e.wait == WaitKind::Custom) ready = !e.custom || !e.custom->keepWaiting();
        if (ready) Resume(e);
        else if (Live(e, s.token)) frameWaiters.push_back(s);
    }
    if (batch.capacity() > spare.capacity()) spare.swap(batch);
}

bool RoutineScheduler::TimerQueue::PopRunDue(double now, Timer& out) {
    if (count == 0 || At(0).until > now) return false;
    out = At(0);
    head = (head + 1) & (ring.size() - 1);
    --count;
    return true;
}

void RoutineScheduler::ResumeTimers(TimerQueue& queue, double now) {
    std::vector<Timer> keep;
    keep.swap(held);
    keep.clear();
    Timer t;
    const long long frame = clock.frameCount;
    // With no timer out of order, the sorted run alone decides what is due.
    while (queue.HeapEmpty() ? queue.PopRunDue(now, t) : queue.PopDue(now, t)) {
        if (const Timer* far = queue.Ahead(kFetchAhead)) FetchAhead(queue.Ahead(kFetchAhead / 2)->entry, far->entry);
        RoutineEntry& e = *t.entry;
        if (!Live(e, t.token)) continue;
        if (frame <= e.frame) {
            keep.push_back(t);  // begun this frame: wakes in a later one
            continue;
        }
        Resume(e);
    }
    for (const Timer& k : keep) queue.Push(k);
    held.swap(keep);
}

void RoutineScheduler::ResumeDue(Pass pass) {
    ++depth;  // nothing may be recycled while a pass walks its items
    switch (pass) {
        case Pass::Fixed: ResumeList(fixedWaiters); break;
        case Pass::EndOfFrame: ResumeList(endWaiters); break;
        case Pass::Frame:
            ResumeFrameWaiters();
            ResumeTimers(scaled, clock.time);
            ResumeTimers(real, clock.unscaledTime);
            break;
    }
    --depth;
    Cleanup();
}

}  // namespace engine
