#pragma once
// The table writer behind app/tablegen: makes the binary hero, monster and campaign tables
// ("db_heroes_bin", "db_quai_bin", "db_vuotai_bin") from their JSON forms, and reads them back.
#include <iosfwd>
#include <string>
#include <vector>

namespace TableGen {

// The command line, as --help prints it.
std::string Usage();

// Runs one command (args without the program name); messages go to err, a dump to out. Returns the exit
// status: 0 done, 1 an input that cannot be read or used (nothing is written), 2 a bad command line.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace TableGen
