#include "engine/FolderList.h"

#include <algorithm>
#include <filesystem>

#include "engine/Resources.h"

namespace engine {

void FolderList::Add(std::string dir) {
    std::erase(m_dirs, dir);
    m_dirs.push_back(std::move(dir));
}

std::string FolderList::Locate(const std::string& relative) const {
    if (!Resources::IsSafePath(relative)) return {};
    for (auto it = m_dirs.rbegin(); it != m_dirs.rend(); ++it) {
        std::filesystem::path file = std::filesystem::path(*it) / relative;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return {};
}

}  // namespace engine
