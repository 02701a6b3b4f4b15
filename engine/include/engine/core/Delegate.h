#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A multicast delegate: handlers are added and removed by identity (the id Add returns, or an
/// owner pointer), and a handler may add or remove handlers while it runs.
template <typename... Args>
class Delegate {
public:
    using Handler = std::function<void(Args...)>;

    /// `owner` lets RemoveAll(owner) drop every handler of an object.
    int Add(Handler handler, const void* owner = nullptr) {
        int id = ++nextId;
        entries->push_back({id, owner, std::move(handler)});
        return id;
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
        for (auto& e : *entries) n += e.removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        // Handlers added during the call wait for the next one; removed ones are skipped.
        auto keep = entries;
        ++keep->depth;
        size_t n = keep->size();
        for (size_t i = 0; i < n; ++i) {
            if ((*keep)[i].removed) continue;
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
        bool removed = false;
    };
    struct List : std::vector<Entry> {
        int depth = 0;
    };
    void Compact() {
        if (entries->depth > 0) return;
        std::erase_if(*entries, [](const Entry& e) { return e.removed; });
    }
    std::shared_ptr<List> entries = std::make_shared<List>();
    int nextId = 0;
};

}  // namespace engine
