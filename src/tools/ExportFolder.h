#pragma once
// The one folder every developer tool writes and reads its files under: the setting "dev_export_folder",
// by default "Exports" under the persistent data folder. A name that comes from input or content keeps
// only [A-Za-z0-9_.-]; one holding ".." (or empty once cleaned) is refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ExportFolder {

inline constexpr const char* KEY_EXPORT_FOLDER = "dev_export_folder";

std::filesystem::path Root();
// The cleaned name, or nullopt (logged) when refused.
std::optional<std::string> SafeName(std::string_view name);
// Root / each cleaned part; nullopt when any part is refused.
std::optional<std::filesystem::path> PathOf(const std::vector<std::string>& parts);
// Whether path lies inside Root() once both are made absolute and normal.
bool IsInside(const std::filesystem::path& path);
// Removes the files of a folder inside Root(); false (nothing removed, logged) for one outside.
bool EmptyFolder(const std::filesystem::path& folder);
// Writes the text (folders made); false and a log line when refused or failing.
bool WriteText(const std::filesystem::path& path, const std::string& text);
// The text of a file inside Root(); nullopt (logged) when refused or missing.
std::optional<std::string> ReadText(const std::filesystem::path& path);

}  // namespace ExportFolder
