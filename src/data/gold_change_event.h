#pragma once
#include <functional>
#include <vector>

#include "platform/core/object_handle.h"

// Subscribers of the gold amount. The data manager outlives every panel, so a subscriber can
// name the object it belongs to and is dropped once that object is gone.
class GoldChangeEvent {
public:
    using Handler = std::function<void()>;

    // Returns a token for Remove.
    int Add(Handler handler, ObjectHandle owner = {});
    void Remove(int token);
    bool HasSubscribers() const;
    // Handlers may add or remove subscribers while it runs.
    void Raise();
    void Clear() { subscribers_.clear(); }

private:
    struct Subscriber {
        int token;
        Handler handler;
        ObjectHandle owner;
        bool owned;
    };
    void DropDead();
    std::vector<Subscriber> subscribers_;
    int nextToken_ = 1;
};
