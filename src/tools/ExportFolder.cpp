#include "tools/ExportFolder.h"

// Filled by the authoring tools' work.
namespace ExportFolder {

std::filesystem::path Root() { return {}; }
std::optional<std::string> SafeName(std::string_view) { return std::nullopt; }
std::optional<std::filesystem::path> PathOf(const std::vector<std::string>&) { return std::nullopt; }
bool IsInside(const std::filesystem::path&) { return false; }
bool EmptyFolder(const std::filesystem::path&) { return false; }
bool WriteText(const std::filesystem::path&, const std::string&) { return false; }
std::optional<std::string> ReadText(const std::filesystem::path&) { return std::nullopt; }

}  // namespace ExportFolder
