/*
 * Serves files below dataDir/devserver as they are on disk, reading them anew for each request.
 * The route matches any non-empty GET path and httplib tries its handlers in the order they were
 * added, so more specific GET routes have to be registered before this one.
 */
#include <httplib.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "Fixtures.h"
#include "Routes.h"

namespace devserver {

bool IsSafeRelativePath(std::string_view path) {
    // The explicit length of 2 keeps the NUL in the search set; a plain literal would end before
    // it.
    if (path.empty() || path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
        return false;
    size_t start = 0;
    // Running while start equals the size gives a trailing slash its own empty segment, so "a/" is
    // refused just like "a//b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

namespace {

const char* ContentTypeFor(const std::filesystem::path& file) {
    struct Entry {
        const char* extension;
        const char* type;
    };
    static constexpr Entry kTypes[] = {
        {".json", "application/json"}, {".txt", "text/plain"}, {".lua", "text/plain"},
        {".html", "text/html"},        {".png", "image/png"},  {".zip", "application/zip"},
    };
    // The match is case-sensitive, so ".PNG" is sent as application/octet-stream.
    std::string ext = file.extension().string();
    for (const auto& e : kTypes)
        if (ext == e.extension) return e.type;
    return "application/octet-stream";
}

}  // namespace

void AddFixtureRoutes(httplib::Server& server, const Config& config) {
    if (config.dataDir.empty()) return;
    std::filesystem::path root = config.dataDir / "devserver";
    server.Get(R"(/(.+))", [root](const httplib::Request& req, httplib::Response& res) {
        std::string relative = req.matches[1];
        std::error_code ec;
        std::filesystem::path file = root / relative;
        // The path test comes first, so a refused path is never looked up on disk; with the error
        // code, a failed lookup ends in a 404 instead of an exception.
        if (!IsSafeRelativePath(relative) || !std::filesystem::is_regular_file(file, ec)) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        res.set_content(std::move(body), ContentTypeFor(file));
    });
}

}  // namespace devserver
