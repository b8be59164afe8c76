#pragma once
// A text or binary file as an asset: Resources::Load<TextAsset>(path). Files of the data folder are
// served by TextFiles: "<folder>/<path>.txt", then ".json", then ".bytes" (newest folder first).
#include <memory>
#include <string>
#include <string_view>

#include "engine/Types.h"

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, Bytes bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}
    static std::shared_ptr<TextAsset> FromText(std::string name, std::string_view text) {
        return std::make_shared<TextAsset>(std::move(name), Bytes(text.begin(), text.end()));
    }

    const std::string& name() const { return m_name; }
    std::string text() const { return std::string(m_bytes.begin(), m_bytes.end()); }
    const Bytes& bytes() const { return m_bytes; }

private:
    std::string m_name;
    Bytes m_bytes;
};

class TextFiles {
public:
    // Adding a folder again makes it the newest.
    static void AddFolder(std::string resourcesDir);
    static void Reset();
};

}  // namespace engine
