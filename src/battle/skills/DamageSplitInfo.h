#pragma once
// One piece of a split damage number: when it is shown.
class JSONClass;

class DamageSplitInfo {
public:
    DamageSplitInfo() = default;
    explicit DamageSplitInfo(const JSONClass& json);
    explicit DamageSplitInfo(float delay) : m_TimeDelay(delay) {}

    float m_TimeDelay = 0;

    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& json);
};
