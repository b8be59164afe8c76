// pbtool decode TYPE: reads a message of type TYPE (a bare message name such as PbAction) as bytes on
// standard input and prints it as JSON. pbtool encode TYPE: reads that JSON and writes the bytes.
// Bad input gives one line on standard error and exit status 1.
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>

#include "PbJson.h"

namespace {

int Refuse(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "pbtool: %s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "decode" && mode != "encode") return Refuse("usage: pbtool decode|encode TYPE");
    std::ios::sync_with_stdio(false);
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    try {
        if (mode == "decode") {
            const std::string json =
                pbjson::Decode(argv[2], {reinterpret_cast<const uint8_t*>(input.data()), input.size()});
            std::fwrite(json.data(), 1, json.size(), stdout);
            std::fputc('\n', stdout);
        } else {
            const pbdson::Bytes bytes = pbjson::Encode(argv[2], input);
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        }
    } catch (const std::exception& e) {
        return Refuse(e.what());
    }
    return std::fflush(stdout) == 0 ? 0 : Refuse("cannot write the output");
}
