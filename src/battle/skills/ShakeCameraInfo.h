#pragma once
// One camera shake of a cast. Level is kept in 1..10 and the count of moves in 2..100.
class JSONClass;

class ShakeCameraInfo {
public:
    ShakeCameraInfo() = default;
    explicit ShakeCameraInfo(const JSONClass& json);
    ShakeCameraInfo(float delay, float duration) : m_TimeDelayFromLast(delay), m_ShakeDuration(duration) {}

    float m_TimeDelayFromLast = 0;
    float m_ShakeDuration = 1;
    int m_ShakeLevel = 1;
    int m_ShakeCount = 4;

    ShakeCameraInfo& SetShakeLevel(int level);
    ShakeCameraInfo& SetShakeCount(int count);
    void VerifyShakeLevel();
    void VerifyShakeCount();

    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& json);
};
