// bundletool: packs a folder into an asset bundle.
//   bundletool FOLDER OUT.bundle [--id N] [--version N] [--sign KEY.pem] [--name-prefix PREFIX]
// Bundles that carry scripts (115, 124, 500) must be signed for the client to use them.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "BundlePacker.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bundletool FOLDER OUT.bundle [--id N] [--version N] [--sign KEY.pem] "
                     "[--name-prefix PREFIX]\n";
        return 2;
    }
    bundletool::PackOptions options;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--id") {
            options.bundleId = std::atoi(value.c_str());
        } else if (arg == "--version") {
            options.version = std::atoi(value.c_str());
        } else if (arg == "--sign") {
            std::ifstream in(value);
            options.signingKeyPem.assign(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>());
            if (options.signingKeyPem.empty()) {
                std::cerr << "bundletool: cannot read key " << value << "\n";
                return 1;
            }
        } else if (arg == "--name-prefix") {
            options.namePrefix = value;
        } else {
            std::cerr << "bundletool: unknown option " << arg << "\n";
            return 2;
        }
    }
    std::string error;
    auto bytes = bundletool::PackFolder(argv[1], options, &error);
    if (!bytes) {
        std::cerr << "bundletool: " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
        std::cerr << "bundletool: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
