#pragma once
// A sound by name and length. Headless nothing is decoded: a clip file is read only for its length.
// Resources::Load<AudioClip>(path) ("Sounds/click") finds, under each folder added, newest first,
// "<folder>/<path>.wav" (length from the header) or "<folder>/<path>.json" ({"length": 1.25}).
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length < 0 ? 0 : length) {}

    const std::string& name() const { return m_name; }
    // Seconds.
    float length() const { return m_length; }

    // A clip named after the file (no extension); null plus a warning when it is missing or unreadable.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file);
    // The app adds "<--data DIR>/resources". Engine::Shutdown forgets the folders.
    static void AddFolder(std::string resourcesDir);
    static void ResetFolders();

private:
    std::string m_name;
    float m_length;
};

}  // namespace engine
