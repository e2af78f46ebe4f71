#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/object_handle.h"

namespace eng {

// Subscribers of one kind of news. A subscriber may name the object it belongs to and is then
// dropped once that object is gone, so a raiser that outlives a scene never calls into it.
template <class... Args>
class Notification {
public:
    using Handler = std::function<void(Args...)>;

    // Returns a token for Remove.
    int Add(Handler handler, ObjectHandle owner = {}) {
        int token = nextToken_++;
        subscribers_.push_back({token, std::move(handler), owner, owner.generation != 0});
        return token;
    }
    void Remove(int token) {
        std::erase_if(subscribers_, [token](const Subscriber& s) { return s.token == token; });
    }
    bool HasSubscribers() const {
        return std::any_of(subscribers_.begin(), subscribers_.end(), [](const Subscriber& s) { return s.Live(); });
    }
    // Handlers may add or remove subscribers while it runs: one added now hears the next raise,
    // one removed now is not called.
    void Raise(Args... args) {
        std::erase_if(subscribers_, [](const Subscriber& s) { return !s.Live(); });
        std::vector<Subscriber> now = subscribers_;
        for (const Subscriber& s : now) {
            if (!s.Live()) continue;
            bool stillThere = std::any_of(subscribers_.begin(), subscribers_.end(),
                                          [&](const Subscriber& x) { return x.token == s.token; });
            if (stillThere) s.handler(args...);
        }
    }
    void Clear() { subscribers_.clear(); }

private:
    struct Subscriber {
        int token;
        Handler handler;
        ObjectHandle owner;
        bool owned;
        bool Live() const { return handler && (!owned || owner.Alive()); }
    };
    std::vector<Subscriber> subscribers_;
    int nextToken_ = 1;
};

}  // namespace eng
