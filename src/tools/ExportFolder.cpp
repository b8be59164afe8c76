/*
 * Builds paths under one root folder and does the file work there, with two separate guards.
 * SafeName filters the pieces that PathOf joins, while IsInside compares resolved paths; the
 * functions that empty, write, read or list call IsInside themselves, so a path built without
 * PathOf is checked too. No state is kept here: Root reads the setting again on each call, so a
 * changed setting moves the border for the next operation. A refusal comes back as false, nullopt
 * or an empty list, together with a log line.
 */
#include "tools/ExportFolder.h"

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/SettingsStore.h"

namespace fs = std::filesystem;

namespace ExportFolder {
namespace {

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

// Makes two paths comparable. weakly_canonical resolves the part that exists and keeps the rest,
// so a file that is not written yet can be checked as well. When the file system reports an error,
// only the text of the path is tidied.
fs::path Normal(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    fs::path canonical = fs::weakly_canonical(absolute, ec);
    return (ec ? absolute : canonical).lexically_normal();
}

// Returns false in every case, so bool functions can return the call itself; the others call it
// for the log line and return their own empty value.
bool Refuse(const fs::path& path, const char* what) {
    engine::Debug::LogWarning(std::string("Export folder: ") + what + " refused outside " + Root().string() +
                              ": " + path.string());
    return false;
}

}  // namespace

// Only computes the path. The folder need not exist; WriteBytes makes it along with the parents of
// the first file.
fs::path Root() {
    fs::path data = engine::Application::persistentDataPath();
    std::string set = engine::SettingsStore::Current().GetString(KEY_EXPORT_FOLDER, "");
    if (set.empty()) return data / DEFAULT_FOLDER_NAME;
    fs::path chosen = set;
    return chosen.is_absolute() ? chosen : data / chosen;
}

// Separators are dropped too, so the result is a single path element: "a b/c.png" becomes
// "abc.png". Bytes of non-ASCII characters disappear as well.
std::string CleanName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (IsNameChar(c)) out.push_back(c);
    return out;
}

std::optional<std::string> SafeName(std::string_view name) {
    // ".." is looked for before and after cleaning: "./." must not become a step up either.
    std::string cleaned = CleanName(name);
    if (name.find("..") != std::string_view::npos || cleaned.find("..") != std::string::npos) {
        // Logs the cleaned name, not the raw one, so line breaks and control characters from input
        // do not reach the log.
        engine::Debug::LogWarning("Export folder: a name holding \"..\" is refused: " + cleaned);
        return std::nullopt;
    }
    // A single "." would add no element of its own and leave the path naming the folder it was
    // joined to.
    if (cleaned.empty() || cleaned == ".") {
        engine::Debug::LogWarning("Export folder: an empty name is refused");
        return std::nullopt;
    }
    return cleaned;
}

// One refused part drops the whole path instead of being left out, which would name a different
// place. An empty list gives Root() itself.
std::optional<fs::path> PathOf(const std::vector<std::string>& parts) {
    fs::path out = Root();
    for (const std::string& part : parts) {
        std::optional<std::string> safe = SafeName(part);
        if (!safe) return std::nullopt;
        // Joining an absolute path with /= would replace everything before it; a cleaned part
        // holds no separator, so it can only append.
        out /= *safe;
    }
    return out;
}

// Compares element by element, not as text: with the root /data/Exports, /data/Exports2/a differs
// at the second element and is outside. The root itself counts as inside.
bool IsInside(const fs::path& path) {
    fs::path root = Normal(Root());
    fs::path target = Normal(path);
    auto r = root.begin(), t = target.begin();
    for (; r != root.end(); ++r, ++t) {
        // A trailing separator leaves an empty last element on the root.
        if (r->empty() && std::next(r) == root.end()) return true;
        // The end test must come first, since a target shorter than the root has no element left
        // to read.
        if (t == target.end() || *r != *t) return false;
    }
    return true;
}

bool EmptyFolder(const fs::path& folder) {
    if (!IsInside(folder)) return Refuse(folder, "emptying");
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        engine::Debug::LogWarning("Export folder: no folder to empty: " + folder.string());
        return false;
    }
    // One file that cannot be removed does not stop the walk; it only turns the result to false.
    bool ok = true;
    // Links are never followed: a link is removed itself, never what it points at. The iterator moves
    // on with an error code (the throwing ++ would end the tool on one unreadable entry); a folder it
    // cannot enter is skipped and the emptying reports failure.
    fs::recursive_directory_iterator it(folder, ec);
    if (ec) {
        engine::Debug::LogWarning("Export folder: could not list " + folder.string() + ": " + ec.message());
        return false;
    }
    for (const fs::recursive_directory_iterator end; it != end;) {
        const fs::directory_entry& entry = *it;
        std::error_code each;
        // is_directory follows links, so the second test is what sends a link to a folder to the
        // removal branch.
        if (entry.is_directory(each) && !entry.is_symlink(each)) {
            // The iterator enters a folder on the next increment, so access is tested now, while
            // recursion can still be called off. Listing needs the read right, and reaching the
            // entries needs the execute right.
            if (::access(entry.path().c_str(), R_OK | X_OK) != 0) {
                engine::Debug::LogWarning("Export folder: could not list " + entry.path().string());
                ok = false;
                it.disable_recursion_pending();
            }
        } else if (entry.is_symlink(each) || entry.is_regular_file(each)) {
            if (!fs::remove(entry.path(), each)) {
                engine::Debug::LogWarning("Export folder: could not remove " + entry.path().string() + ": " +
                                          each.message());
                ok = false;
            }
        }
        const fs::path last = entry.path();  // the entry goes with the step
        it.increment(ec);
        // The walk ends at a failed step; files removed before it stay removed.
        if (ec) {
            engine::Debug::LogWarning("Export folder: could not list past " + last.string() + ": " +
                                      ec.message());
            return false;
        }
    }
    return ok;
}

bool WriteBytes(const fs::path& path, const engine::Bytes& data) {
    // The root passes IsInside but is a folder, not a file to write, so it is refused separately.
    if (!IsInside(path) || Normal(path) == Normal(Root())) return Refuse(path, "writing");
    std::error_code ec;
    // Runs after the guard, so a refused path leaves no new folders behind. Folders that already
    // exist are no error, which is why ec is tested and not the returned bool.
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        engine::Debug::LogError("Export folder: could not make " + path.parent_path().string() + ": " +
                                ec.message());
        return false;
    }
    std::string error;
    std::string_view view(reinterpret_cast<const char*>(data.data()), data.size());
    if (!engine::Files::WriteOwnerOnly(path.string(), view, error)) {
        engine::Debug::LogError("Export folder: could not write " + path.string() + ": " + error);
        return false;
    }
    return true;
}

bool WriteText(const fs::path& path, const std::string& text) {
    return WriteBytes(path, engine::Bytes(text.begin(), text.end()));
}

std::optional<engine::Bytes> ReadBytes(const fs::path& path) {
    if (!IsInside(path)) {
        Refuse(path, "reading");
        return std::nullopt;
    }
    std::string why;
    std::optional<engine::Bytes> data = engine::Files::ReadRegular(path.string(), MAX_READ_BYTES, why);
    if (!data) engine::Debug::LogWarning("Export folder: could not read " + path.string() + ": " + why);
    return data;
}

std::optional<std::string> ReadText(const fs::path& path) {
    std::optional<engine::Bytes> data = ReadBytes(path);
    // ReadBytes has already logged the reason.
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> out;
    if (!IsInside(folder)) {
        Refuse(folder, "listing");
        return out;
    }
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields the end iterator, so the loop body does
    // not run. Subfolders are not entered.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::error_code each;
        if (entry.is_regular_file(each)) out.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace ExportFolder
