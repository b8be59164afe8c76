/*
 * Plain data for a single follow step, convertible to and from JSON; the fields are public, so a
 * direct write to m_ZoomScale bypasses any range check.
 */
#pragma once
// One camera follow of a cast. The zoom is kept in (0, 10]: 0 or less becomes 1.
#include "engine/Types.h"

class JSONClass;

enum class CameraMasterObject : int { NONE = 1, HERO_ATTACK = 2, HERO_TARGET = 3 };

class FollowingCameraInfo {
public:
    // Relies on the member initializers: NONE as subject, no delay, and zoom 1, which already lies
    // in the allowed range.
    FollowingCameraInfo() = default;
    explicit FollowingCameraInfo(const JSONClass& json);
    FollowingCameraInfo(float delay, float duration, float zoom);

    CameraMasterObject m_MasterSubject = CameraMasterObject::NONE;
    float m_TimeDelayFromLast = 0;
    float m_Duration = 0.2f;
    engine::Vec2 m_SubjectOffset{0, 0};
    float m_ZoomScale = 1;

    FollowingCameraInfo& SetSubjectOffset(engine::Vec2 offset);
    void VerifyZoomScale();

    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& json);
};
