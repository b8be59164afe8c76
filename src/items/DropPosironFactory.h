#pragma once
// Where-to-get-it entries: a source id of the item tables turned into an entry that names the source
// and takes the player there (a gateway with its unlock rules, a shop, a popup or the event host).
#include <memory>
#include <string>

#include "items/DropPositionType.h"

class DropPositon {
public:
    virtual ~DropPositon() = default;
    // Takes the player to the source.
    virtual void GoPoTos() = 0;
    // The source's display text.
    virtual std::string GetDesc() = 0;
};

class DropPosironFactory {
public:
    // A new entry for the id, never null; an id without a source logs "Invail type of positon" and
    // gives the entry that shows "Unknow" and does nothing.
    static std::unique_ptr<DropPositon> GetDropPos(DropPositionType type);
    static std::unique_ptr<DropPositon> GetDropPos(int type) {
        return GetDropPos(static_cast<DropPositionType>(type));
    }
};
