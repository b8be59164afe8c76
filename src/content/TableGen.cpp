/*
 * Turns a command line into one table conversion, from JSON to binary or back. Run checks the
 * arguments, then FromTableForm or FromMemberForm reads the input and returns the finished bytes,
 * which WriteFile puts in place; Dump goes the other way and returns text. Bad arguments end in
 * UsageError and status 2, while the helpers report unusable files or rows by throwing Failure,
 * which Run turns into a message and status 1. The hero table form also works through the shared
 * DbManager, so it replaces that instance for the run.
 */
#include "content/TableGen.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "content/BinaryTable.h"
#include "content/DbManager.h"

namespace TableGen {
namespace {

enum class Table { Heroes, Monsters, Campaign };

// Names must match exactly, case included; another name gives nothing, which Run reports as an
// unknown table.
std::optional<Table> TableOf(const std::string& name) {
    if (name == "heroes") return Table::Heroes;
    if (name == "monsters") return Table::Monsters;
    if (name == "campaign") return Table::Campaign;
    return std::nullopt;
}

// The one exception type that Run catches, so the helpers convert other errors into it. Its text
// is printed after "tablegen: ".
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::string& path) {
    // Binary mode matters because Dump reads binary tables through here too, and newline
    // translation would change their bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file passes this test and yields empty text, which leaves the verdict to the
    // parser.
    if (in.bad()) throw Failure("cannot read " + path);
    return text.str();
}

// Written beside the target and renamed over it, so a failed run never leaves half a table.
void WriteFile(const std::string& path, const BinaryTable::Bytes& bytes) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test flushes the buffer, so a full disk shows up here and not after
        // the rename. A stream that failed to open is caught by the same test.
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            throw Failure("cannot write " + path);
        }
    }
    std::error_code ec;
    // The error_code form reports a failed rename without throwing; a filesystem_error would get
    // past Run, which catches Failure alone.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        throw Failure("cannot write " + path + ": " + ec.message());
    }
}

// error has to stay a reference. Callers pass the reader call and the error string in one argument
// list, whose evaluation order is not fixed; a copy could be made while the string is still empty,
// but a reference sees what the reader wrote.
template <class List>
List Checked(std::optional<List> rows, const std::string& path, const std::string& error) {
    if (!rows) throw Failure(path + ": " + error);
    return std::move(*rows);
}

// The table parsers throw on JSON they cannot use.
template <class Fn>
auto Parsed(const std::string& path, Fn&& fn) {
    // The call must happen inside the try, which is why callers hand over a lambda and not a
    // finished result. The Failure puts the path before the parser's message.
    try {
        return fn();
    } catch (const std::exception& e) {
        throw Failure(path + ": " + e.what());
    }
}

// Paths of the two helper tables for heroes; an empty string means that the table is not loaded.
struct Options {
    std::string maxLevel;
    std::string bodySkills;
};

BinaryTable::Bytes FromTableForm(Table table, const std::string& path, const Options& options) {
    const std::string text = ReadFile(path);
    switch (table) {
        case Table::Heroes: {
            // The star rule and the skill lists read the max-level and body-part skill tables of the
            // single manager; a fresh one is made for the run and dropped after it.
            DbManager::ClearInstance();
            DbManager& db = DbManager::GetInstance();
            // The destructor runs on a throw as well as on a return, but only after the return
            // expression below has been evaluated, so ParseDbHeroes still finds the loaded tables.
            struct Drop {
                ~Drop() { DbManager::ClearInstance(); }
            } drop;
            // Both helper tables go in before ParseDbHeroes, which is handed only the hero text
            // and reaches them through the single manager.
            if (!options.maxLevel.empty())
                Parsed(options.maxLevel,
                       [&] { return db.LoadDbHeroMaxLevelData(ReadFile(options.maxLevel)); });
            if (!options.bodySkills.empty())
                Parsed(options.bodySkills,
                       [&] { return db.LoadDbBodyPartSkill(ReadFile(options.bodySkills)); });
            return BinaryTable::WriteHeroes(Parsed(path, [&] { return DbManager::ParseDbHeroes(text); }));
        }
        case Table::Monsters:
            return BinaryTable::WriteMonsters(Parsed(path, [&] { return DbManager::ParseDbMonster(text); }));
        case Table::Campaign:
            return BinaryTable::WriteCampaign(
                Parsed(path, [&] { return DbManager::ParseDbCampaignLevelInfo(text); }));
    }
    return {};
}

// These readers report trouble through an empty optional and an error text, so Checked does the
// converting here where FromTableForm needs Parsed.
BinaryTable::Bytes FromMemberForm(Table table, const std::string& path) {
    const std::string text = ReadFile(path);
    std::string error;
    switch (table) {
        case Table::Heroes:
            return BinaryTable::WriteHeroes(Checked(BinaryTable::HeroesFromJson(text, &error), path, error));
        case Table::Monsters:
            return BinaryTable::WriteMonsters(
                Checked(BinaryTable::MonstersFromJson(text, &error), path, error));
        case Table::Campaign:
            return BinaryTable::WriteCampaign(
                Checked(BinaryTable::CampaignFromJson(text, &error), path, error));
    }
    return {};
}

std::string Dump(Table table, const std::string& path) {
    const std::string text = ReadFile(path);
    // A view into text, not a copy, so text has to outlive the read.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::string error;
    switch (table) {
        case Table::Heroes:
            return BinaryTable::HeroesToJson(Checked(BinaryTable::ReadHeroes(bytes, &error), path, error));
        case Table::Monsters:
            return BinaryTable::MonstersToJson(
                Checked(BinaryTable::ReadMonsters(bytes, &error), path, error));
        case Table::Campaign:
            return BinaryTable::CampaignToJson(
                Checked(BinaryTable::ReadCampaign(bytes, &error), path, error));
    }
    return {};
}

int UsageError(std::ostream& err, const std::string& why) {
    err << "tablegen: " << why << "\n" << Usage();
    return 2;
}

}  // namespace

std::string Usage() {
    return "Usage:\n"
           "  tablegen heroes IN.json OUT [--max-level FILE] [--body-skills FILE]\n"
           "  tablegen monsters IN.json OUT\n"
           "  tablegen campaign IN.json OUT\n"
           "      Makes a binary table from the table's JSON form: the hero rows of \"db_heroes\" (the star\n"
           "      rule reads the rows of \"db_hero_max_level\" given by --max-level, the skill lists those "
           "of\n"
           "      \"db_res_body_skill\" given by --body-skills), the monster rows of \"db_quai\", or the\n"
           "      campaign JSON rows. OUT is \"db_heroes_bin\", \"db_quai_bin\" or \"db_vuotai_bin\".\n"
           "  tablegen --members heroes|monsters|campaign IN.json OUT\n"
           "      Makes a binary table from the member form: an array with one object per record whose\n"
           "      keys are the member names (m_HeroKey, epicEquipment, lstTeamMonster, ...); absent members\n"
           "      keep their defaults, unknown ones are refused.\n"
           "  tablegen --dump heroes|monsters|campaign IN.bin\n"
           "      Prints a binary table in the member form.\n"
           "  tablegen --help\n"
           "Exit status: 0 done, 1 an input that cannot be read or used (nothing is written), 2 a bad\n"
           "command line.\n";
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return UsageError(err, "no command");
    if (args[0] == "--help" || args[0] == "-h") {
        out << Usage();
        return 0;
    }
    try {
        if (args[0] == "--members" || args[0] == "--dump") {
            const bool dump = args[0] == "--dump";
            // The counts include the command itself: "--dump heroes a.bin" is 3 and "--members
            // heroes a.json a.bin" is 4.
            if (args.size() != (dump ? 3u : 4u)) return UsageError(err, "wrong number of arguments");
            auto table = TableOf(args[1]);
            if (!table) return UsageError(err, "unknown table \"" + args[1] + "\"");
            if (dump) {
                // Dump completes its whole text before the insertion, so an unusable table prints
                // no partial output.
                out << Dump(*table, args[2]) << "\n";
            } else {
                WriteFile(args[3], FromMemberForm(*table, args[2]));
            }
            return 0;
        }
        auto table = TableOf(args[0]);
        if (!table) return UsageError(err, "unknown table \"" + args[0] + "\"");
        std::vector<std::string> positional;
        Options options;
        // Options may stand before, between or after the file names. In "heroes a.json --max-level
        // m.json a.bin" the option consumes m.json through ++i, and positional ends up with a.json
        // and a.bin.
        for (size_t i = 1; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "--max-level" || a == "--body-skills") {
                if (*table != Table::Heroes) return UsageError(err, a + " is for the hero table");
                // The next argument is taken as the file whatever it looks like, and a repeated
                // option keeps its last file.
                if (i + 1 >= args.size()) return UsageError(err, a + " needs a file");
                (a == "--max-level" ? options.maxLevel : options.bodySkills) = args[++i];
            } else if (a.rfind("--", 0) == 0) {
                return UsageError(err, "unknown option " + a);
            } else {
                // A single dash does not mark an option here, so "-x" counts as a file name.
                positional.push_back(a);
            }
        }
        if (positional.size() != 2) return UsageError(err, "wrong number of arguments");
        // The bytes are complete before WriteFile starts, so a failed conversion leaves an
        // existing output file as it was.
        WriteFile(positional[1], FromTableForm(*table, positional[0], options));
        return 0;
    } catch (const Failure& e) {
        err << "tablegen: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace TableGen
