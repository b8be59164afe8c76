#pragma once
// Stores that find their file damaged keep it for inspection instead of writing over it.
#include <string>
#include <vector>

namespace engine {

class DamagedFile {
public:
    // Renames each existing path to "<path>.damaged-N", with the first N (from 1) that none of them uses
    // yet, so files that belong together keep one number. Returns the new name of paths[0] (or of the
    // first path that existed); empty, with error set, when a rename failed.
    static std::string MoveAside(const std::vector<std::string>& paths, std::string& error);
    // The name MoveAside gives path for number n.
    static std::string NameFor(const std::string& path, int n);
};

}  // namespace engine
