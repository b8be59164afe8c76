/*
 * Sets a group of damaged files aside under one shared number: it first looks for a number free
 * for the whole group, then renames the paths that exist, in order.
 */
#include "engine/DamagedFile.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::string DamagedFile::NameFor(const std::string& path, int n) {
    return path + ".damaged-" + std::to_string(n);
}

std::string DamagedFile::MoveAside(const std::vector<std::string>& paths, std::string& error) {
    auto taken = [&](int n) {
        std::error_code ec;
        // Links are not followed, so even a dangling link counts as taken and the rename cannot
        // replace it.
        for (const auto& p : paths)
            if (fs::symlink_status(NameFor(p, n), ec).type() != fs::file_type::not_found) return true;
        return false;
    };
    int n = 1;
    while (taken(n)) ++n;
    std::string first;
    for (const auto& p : paths) {
        std::error_code ec;
        if (fs::symlink_status(p, ec).type() == fs::file_type::not_found) continue;
        const std::string to = NameFor(p, n);
        fs::rename(p, to, ec);
        if (ec) {
            error = "cannot rename " + p + " to " + to + ": " + ec.message();
            return {};
        }
        if (first.empty()) first = to;
    }
    return first;
}

}  // namespace engine
