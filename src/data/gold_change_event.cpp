/*
 * Keeps handlers under increasing tokens and calls them in the order they were added. Raise first
 * purges the list, then walks a copy and checks each entry against the live list. Remove needs the
 * token Add returned.
 */
#include "data/gold_change_event.h"

#include <algorithm>

int GoldChangeEvent::Add(Handler handler, ObjectHandle owner) {
    int token = nextToken_++;
    // Generation 0 marks an entry with no owner, whose handle is never asked for Alive.
    bool owned = owner.generation != 0;
    subscribers_.push_back({token, std::move(handler), owner, owned});
    return token;
}

void GoldChangeEvent::Remove(int token) {
    std::erase_if(subscribers_, [token](const Subscriber& s) { return s.token == token; });
}

void GoldChangeEvent::DropDead() {
    std::erase_if(subscribers_, [](const Subscriber& s) { return !s.handler || (s.owned && !s.owner.Alive()); });
}

bool GoldChangeEvent::HasSubscribers() const {
    return std::any_of(subscribers_.begin(), subscribers_.end(),
                       [](const Subscriber& s) { return s.handler && (!s.owned || s.owner.Alive()); });
}

void GoldChangeEvent::Raise() {
    DropDead();
    // A copy, so a handler that unsubscribes (or subscribes) does not disturb the walk.
    std::vector<Subscriber> now = subscribers_;
    for (const Subscriber& s : now) {
        if (s.owned && !s.owner.Alive()) continue;
        // Skips entries an earlier handler removed during this walk; those added meanwhile wait
        // for the next Raise.
        bool stillThere = std::any_of(subscribers_.begin(), subscribers_.end(),
                                      [&](const Subscriber& x) { return x.token == s.token; });
        if (stillThere) s.handler();
    }
}
