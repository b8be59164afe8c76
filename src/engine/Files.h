#pragma once
// Files the program reads from paths it is given and writes for itself: whole reads only of regular
// files under a size cap, owner-only writes that replace a file whole, and write errors worded so a
// full disk says so.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Types.h"

namespace engine {

class Files {
public:
    // Empty when path is a regular file (after links) of at most maxBytes; otherwise why not.
    static std::string CheckRegular(const std::string& path, uint64_t maxBytes);
    // The whole file when CheckRegular passes and it reads; otherwise nullopt with why set.
    static std::optional<Bytes> ReadRegular(const std::string& path, uint64_t maxBytes, std::string& why);

    // Writes data to "<path>.tmp" made 0600, syncs it, renames it over path and syncs the folder: a
    // crash or a failed write leaves the old file, never a part of the new one.
    static bool WriteOwnerOnly(const std::string& path, std::string_view data, std::string& error);
    // Writes all of data to fd; false with error set (see WriteErrorText) when a write fails.
    static bool WriteAll(int fd, const void* data, size_t size, std::string& error);
    // "disk full" for a lack of space or quota, else the system's text.
    static std::string WriteErrorText(int err);

    // Tests: every later write through this class fails with err (0 lifts it).
    static void FailWritesForTesting(int err);
};

}  // namespace engine
