#pragma once
// Lists of lines, each under its cause (the tour's known findings, allowed lines and screens).
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace e2e::tour {

// A list of lines, each with its cause: a "#" line gives the cause of the lines under it, up to the
// next blank line (the known findings; the tour's allowed lines).
struct Known {
    std::map<std::string, std::string> causes;
    std::vector<std::string> withoutCause;
};

inline Known ReadWithCauses(const std::filesystem::path& file) {
    Known known;
    std::ifstream in(file);
    std::string cause;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            cause.clear();
        } else if (line.starts_with("#")) {
            const size_t start = line.find_first_not_of("# ");
            if (start == std::string::npos) continue;
            if (!cause.empty()) cause += ' ';
            cause.append(line, start);
        } else if (cause.empty()) {
            known.withoutCause.push_back(line);
        } else {
            known.causes[line] = cause;
        }
    }
    return known;
}

}  // namespace e2e::tour
