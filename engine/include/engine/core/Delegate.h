#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A multicast delegate: handlers are added and removed by identity (the id Add returns, or an
/// owner pointer), and a handler may add or remove handlers while it runs. A handler whose owner is
/// an engine object is dropped once that object is destroyed, so it never runs on a dead owner.
template <typename... Args>
class Delegate {
public:
    using Handler = std::function<void(Args...)>;

    /// `owner` lets RemoveAll(owner) drop every handler of an object.
    int Add(Handler handler, const void* owner = nullptr) { return Push(std::move(handler), owner, {}); }
    /// An engine object as the owner: its handlers also stop once it is destroyed.
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    int Add(Handler handler, const T* owner) {
        std::weak_ptr<ObjectControl> life;
        if (owner) life = owner->Control();
        return Push(std::move(handler), owner, std::move(life));
    }
    void Remove(int id) {
        for (auto& e : *entries)
            if (e.id == id) e.removed = true;
        Compact();
    }
    void RemoveAll(const void* owner) {
        for (auto& e : *entries)
            if (e.owner == owner) e.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& e : *entries) e.removed = true;
        Compact();
    }
    int Count() const {
        int n = 0;
        for (auto& e : *entries) n += e.Live() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        // Handlers added during the call wait for the next one; removed ones are skipped.
        auto keep = entries;
        ++keep->depth;
        size_t n = keep->size();
        for (size_t i = 0; i < n; ++i) {
            if (!(*keep)[i].Live()) continue;
            Handler h = (*keep)[i].handler;
            h(args...);
        }
        --keep->depth;
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        int id;
        const void* owner;
        Handler handler;
        std::weak_ptr<ObjectControl> life;
        bool watched = false;
        bool removed = false;
        bool Live() const {
            if (removed) return false;
            if (!watched) return true;
            auto control = life.lock();
            return control && !control->destroyed;
        }
    };
    struct List : std::vector<Entry> {
        int depth = 0;
    };
    int Push(Handler handler, const void* owner, std::weak_ptr<ObjectControl> life) {
        // Handlers of owners that are gone would pile up in long-lived (static) delegates.
        Compact();
        int id = ++nextId;
        bool watched = !life.expired();
        entries->push_back({id, owner, std::move(handler), std::move(life), watched});
        return id;
    }
    void Compact() {
        if (entries->depth > 0) return;
        std::erase_if(*entries, [](const Entry& e) { return !e.Live(); });
    }
    std::shared_ptr<List> entries = std::make_shared<List>();
    int nextId = 0;
};

}  // namespace engine
