#pragma once
// One hand-made hero of the battle test scenes, as they save and send it. The test-battle requests
// read it field by field; fields stand in the order the scenes write them.
#include <array>
#include <cstdint>
#include <memory>

#include "state/models/PointModel.h"

class HeroModel;

class BattleHeroTest {
public:
    // point is indexed like PointModel's stats, up to the base HP.
    static constexpr int POINT_COUNT = PointModel::BASE_HP + 1;

    // A new hero has plain base stats; the rest are 0.
    std::array<int32_t, POINT_COUNT> point{1000, 50, 3000, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 50, 3000};
    int32_t pos = 0;  // slot in the line-up, 0-5
    int32_t star = 1;
    int32_t tier = 0;
    int32_t m_HeroKey = 0;  // static hero key (first test scene); 0 in the second
    int64_t heroId = 0;     // the head's running number in its team editor
    int32_t level = 1;
    // Picture genes; -1 = not chosen.
    int32_t genEar = -1;
    int32_t genHat = -1;
    int32_t genMouth = -1;
    int32_t genTail = -1;
    int32_t genEye = -1;
    int32_t genWeapon = -1;
    int32_t bodyColor = -1;
    int32_t shirtID = -1;
    int32_t faction = 0;
    // The second scene's model built from its text, carrying the same genes; null in the first scene.
    // Copies of a record share it.
    std::shared_ptr<HeroModel> m_HeroModel;
};
