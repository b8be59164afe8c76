#pragma once
// A slot of a formation panel: its index and the action a tap on it runs.
#include <functional>

#include "engine/Behaviour.h"

class SlotFormation : public engine::Behaviour {
public:
    void OnClick() {
        if (m_SlotClickCb) m_SlotClickCb(m_SlotIndex);
    }

    int m_SlotIndex = -1;
    std::function<void(int)> m_SlotClickCb;
};
