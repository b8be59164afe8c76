#pragma once
// The one folder every developer tool writes and reads its files under: the setting "dev_export_folder",
// by default "Exports" under the persistent data folder. A name that comes from input or content keeps
// only [A-Za-z0-9_.-]; one holding ".." (or empty once cleaned) is refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.h"

namespace ExportFolder {

inline constexpr const char* KEY_EXPORT_FOLDER = "dev_export_folder";
inline constexpr const char* DEFAULT_FOLDER_NAME = "Exports";
// Files read back are capped at this size.
inline constexpr uint64_t MAX_READ_BYTES = 64ull * 1024 * 1024;

// The setting when set (relative: under the persistent data folder), else "<data folder>/Exports".
std::filesystem::path Root();
// The name with every character outside [A-Za-z0-9_.-] dropped, without logging; may be refused later.
std::string CleanName(std::string_view name);
// The cleaned name, or nullopt (logged) when refused: "..", empty, or "." once cleaned.
std::optional<std::string> SafeName(std::string_view name);
// Root / each cleaned part; nullopt when any part is refused.
std::optional<std::filesystem::path> PathOf(const std::vector<std::string>& parts);
// Whether path is Root() or lies under it once both are made absolute and normal (links followed
// as far as they exist).
bool IsInside(const std::filesystem::path& path);
// Removes every file of a folder inside Root() and of its subfolders (the folders stay); false
// (nothing removed, logged) for one outside or missing.
bool EmptyFolder(const std::filesystem::path& folder);
// Writes the text (folders made); false and a log line when refused or failing.
bool WriteText(const std::filesystem::path& path, const std::string& text);
bool WriteBytes(const std::filesystem::path& path, const engine::Bytes& data);
// The text of a file inside Root(); nullopt (logged) when refused or missing.
std::optional<std::string> ReadText(const std::filesystem::path& path);
std::optional<engine::Bytes> ReadBytes(const std::filesystem::path& path);
// The regular files directly in a folder inside Root(), by name; empty (logged) for one outside.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

}  // namespace ExportFolder
