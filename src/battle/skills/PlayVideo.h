#pragma once
// One skill video: its path and the wait after the cast starts.
#include <string>

class JSONClass;

class PlayVideo {
public:
    PlayVideo() = default;
    explicit PlayVideo(const JSONClass& json);
    PlayVideo(float delay, std::string path) : m_TimeDelay(delay), m_pathSkillVideo(std::move(path)) {}

    float m_TimeDelay = 0;
    std::string m_pathSkillVideo;

    const std::string& GetKeyToStoreInPool() const { return m_pathSkillVideo; }
    JSONClass ToJSONObject() const;
    void ImportFromJSONObject(const JSONClass& json);
};
