#pragma once
// A video by name, length and picture size. Headless nothing is decoded: a clip file is read only for
// its header. Resources::Load<VideoClip>(path) finds, under each folder added, newest first,
// "<folder>/<path>.mp4" (length and size from its movie and track headers) or "<folder>/<path>.json"
// ({"length": 12.5, "width": 1280, "height": 720}).
// A player opens the clip when it prepares: a clip whose file is gone or unreadable by then, or whose
// name was marked broken, never prepares.
#include <memory>
#include <string>

#include "engine/Types.h"

namespace engine {

class VideoClip {
public:
    // file: where the clip is read from (empty: a clip made in code, always there).
    VideoClip(std::string name, float length, int width = 0, int height = 0, std::string file = {});

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& file() const { return m_file; }

    // True when a player could open it now.
    bool CanOpen() const;

    // A clip named after the file (no extension); null plus a warning when it is missing or unreadable.
    static std::shared_ptr<VideoClip> FromFile(const std::string& file);
    // A clip from the bytes of an MP4 file, or of a JSON length file when json is set; the clip is held
    // in memory, so it can always be opened. Null plus a warning when the bytes give no length.
    static std::shared_ptr<VideoClip> FromBytes(const std::string& name, const Bytes& bytes, bool json);
    // The app adds "<--data DIR>/resources". Engine::Shutdown forgets the folders.
    static void AddFolder(std::string resourcesDir);
    // Test hook: clips of this name cannot be opened (until Engine::Shutdown).
    static void MarkBroken(const std::string& name);

private:
    std::string m_name;
    float m_length;
    int m_width, m_height;
    std::string m_file;
};

}  // namespace engine
