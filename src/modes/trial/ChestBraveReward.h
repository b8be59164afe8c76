#pragma once
// One chest of the older trial's reward popup: closed, opened, or opening now.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class SpineObject;

class ChestBraveReward : public engine::Behaviour {
public:
    static constexpr const char* ANI_CLOSE = "Closed";
    static constexpr const char* ANI_OPENED = "Opening";
    static constexpr const char* ANI_OPENING = "Animation";

    void ShowClosed();
    void ShowOpened();
    // The opening once, then the opened loop.
    void PlayOpening();

    engine::Ref<SpineObject> m_SpineChest;
    // The animation asked last (the loop it rests in).
    std::string m_Animation;
};
