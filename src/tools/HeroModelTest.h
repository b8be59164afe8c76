#pragma once
// One hero of a saved test team in the tool workspace: its genes, faction, amulet and artifact.
#include <cstdint>

#include "state/models/HeroFaction.h"

class JSONClass;

class HeroModelTest {
public:
    int64_t heroId = -1;
    int genEar = -1;
    int genHat = -1;
    int genMouth = -1;
    int genEye = -1;
    int genTail = -1;
    int genWeapon = -1;
    HeroFaction faction = HeroFaction::UNKNOWN;
    int amuletId = 0;
    int amuletEffect = 0;
    int amuletIndex = 0;
    int artifactId = 0;

    HeroModelTest() = default;
    explicit HeroModelTest(const JSONClass& jsonObj);
    HeroModelTest(int64_t heroId, int genEar, int genHat, int genMouth, int genEye, int genTail,
                  int genWeapon, HeroFaction faction, int amuletId, int amuletEffect, int amuletIndex,
                  int artifactId);

    // Every field as a JSON string of its decimal text; the faction as the server's number.
    JSONClass ToJSONObject() const;
    // A missing or non-whole value reads 0 (the faction UNKNOWN).
    void ImportFromJSONObject(const JSONClass& jsonObj);
};
