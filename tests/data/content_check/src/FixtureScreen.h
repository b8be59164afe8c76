/*
 * Keeps two content paths and the flag that picks the second sound Show plays.
 */
#pragma once
#include <string>

class FixtureScreen {
public:
    static constexpr const char* kBadge = "Images/Fixture/badge";
    static constexpr const char* kChest = "Spine/Fixture/Chest";
    void Show(engine::Image* image, const std::string& name);
    bool m_Won = false;
};
