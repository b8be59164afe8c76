#pragma once
// A sound by name and length, with where its samples are: a file, encoded bytes (a bundle entry), or
// nothing (a clip known by its length alone, as tests and length-only bundle entries make). Nothing is
// decoded here: the length comes from the headers, the samples are decoded by the mixer when a device
// plays them (AudioMixer).
// Resources::Load<AudioClip>(path) ("Sounds/click") finds, under each folder added, newest first,
// "<folder>/<path>.ogg" (Ogg Vorbis), "<folder>/<path>.wav" or "<folder>/<path>.json" ({"length": 1.25}).
#include <memory>
#include <string>

#include "engine/Types.h"

namespace engine {

class AudioClip {
public:
    // The longest clip a file or bundle entry may claim; a longer one is refused before anything decodes it
    // (a header that lies about its rate claims days).
    static constexpr float kMaxSeconds = 20 * 60;

    AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length < 0 ? 0 : length) {}

    const std::string& name() const { return m_name; }
    // Seconds.
    float length() const { return m_length; }
    // The encoded file the samples come from; empty when none.
    const std::string& file() const { return m_file; }
    // The encoded samples held in memory (a bundle entry); null when none.
    const std::shared_ptr<const Bytes>& bytes() const { return m_bytes; }
    bool hasSamples() const { return !m_file.empty() || m_bytes; }

    // A clip named after the file (no extension); null plus a warning when it is missing, unreadable or
    // longer than kMaxSeconds.
    static std::shared_ptr<AudioClip> FromFile(const std::string& file);
    // A clip over an encoded WAV or Ogg Vorbis file in memory; null when its headers give no length, or
    // (with a warning) one longer than kMaxSeconds.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, Bytes bytes);
    // Seconds of an encoded WAV or Ogg Vorbis file, from its headers; negative when they give none (a WAV
    // whose byte rate and sample rate disagree gives none).
    static float EncodedLength(const Bytes& bytes);
    // The app adds "<--data DIR>/resources". Engine::Shutdown forgets the folders.
    static void AddFolder(std::string resourcesDir);
    static void ResetFolders();

private:
    std::string m_name;
    float m_length;
    std::string m_file;
    std::shared_ptr<const Bytes> m_bytes;
};

}  // namespace engine
