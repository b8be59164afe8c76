#pragma once
// Data folders searched newest first, for the loaders that read files under "<--data DIR>/resources".
#include <string>
#include <vector>

namespace engine {

class FolderList {
public:
    // Adding a folder again makes it the newest.
    void Add(std::string dir);
    void Clear() { m_dirs.clear(); }
    // The first "<folder>/<relative>" that is a regular file, newest folder first; empty when none or
    // when relative is no safe resource path.
    std::string Locate(const std::string& relative) const;

private:
    std::vector<std::string> m_dirs;
};

}  // namespace engine
