#pragma once
// The flying object of a range skill, or the beam and hit spark of a laser: an animated skeleton, or a
// still picture when a sprite path is set.
#include <string>

#include "engine/Types.h"

class JSONClass;

class SkillObjectInfo {
public:
    SkillObjectInfo() = default;
    explicit SkillObjectInfo(const JSONClass& json);
    SkillObjectInfo(std::string pathSpine, std::string animation, float scale, float rotationInit);
    SkillObjectInfo(std::string pathSprite, float scale, float rotationInit);

    std::string m_PathSpineSkeleton;
    std::string m_AnimationName;
    std::string m_PathSprite;
    float m_Scale = 0.6f;
    float m_RotationInitDegree = 0;
    float m_SpeedFactor = 1;
    engine::Vec2 m_OffsetPosition{0, 0};  // stored and written only

    // The skeleton path unless a sprite path with something besides white space is set.
    const std::string& GetKeyToStoreInPool() const;
    bool IsEmptySpine() const { return m_PathSpineSkeleton.empty(); }

    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& json);
};
