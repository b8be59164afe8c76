// tablegen: makes the binary static tables from their JSON forms (see TableGen::Usage).
#include <iostream>
#include <string>
#include <vector>

#include "content/TableGen.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return TableGen::Run(args, std::cout, std::cerr);
}
