#pragma once
// One entry of a list the player picks from: the object shown, whether it is picked, and whether it
// may be picked at all (with the reason when not).
#include <string>
#include <utility>

#include "state/models/ModelObject.h"

class GameItemTickData {
public:
    GameItemTickData(int itemIndex, ModelObject itemObject)
        : m_ItemIndex(itemIndex), m_ItemObject(std::move(itemObject)) {}
    GameItemTickData(int itemIndex, ModelObject itemObject, bool isOpen, std::string log)
        : m_ItemIndex(itemIndex), m_ItemObject(std::move(itemObject)), m_isOpen(isOpen), m_log(std::move(log)) {}

    int m_ItemIndex = 0;
    ModelObject m_ItemObject;
    bool m_Picked = false;
    bool m_isOpen = true;
    std::string m_log;
};
