#pragma once
// One entry of a pose list: where a layer group (slot) of the cat is placed, turned and scaled.
#include <string>

class CatPose {
public:
    float x = 0;
    float y = 0;  // positive moves the layer up
    float angle = 0;
    float scaleX = 1;
    float scaleY = 1;
    std::string slot;
};
