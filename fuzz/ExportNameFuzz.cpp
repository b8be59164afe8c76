// Feeds arbitrary bytes to the export folder's name check, as one name and as parts split at '/'.
// Whatever is accepted must be plain characters, never a step up, and its joined path must stay inside
// the folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "tools/ExportFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzzsupport::Restart();
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (auto name = ExportFolder::SafeName(text)) {
        if (name->empty() || name->find("..") != std::string::npos || *name == ".") std::abort();
        for (char c : *name)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                  c == '-'))
                std::abort();
    }

    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '/') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (auto path = ExportFolder::PathOf(parts)) {
        if (!ExportFolder::IsInside(*path)) std::abort();
    }
    return 0;
}
