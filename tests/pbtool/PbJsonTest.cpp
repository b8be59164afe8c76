// pbtool's JSON form against the protoc vectors of tests/data/proto, and the tool itself as a user runs
// it: bytes in, JSON out, and back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "PbJson.h"
#include "net/proto/FieldTables.h"
#include "net/proto/ProtoTestSupport.h"

namespace {

using namespace prototest;
using nlohmann::json;

// The same folder ReadFile reads from, for the code that needs a real path.
const std::string kData = std::string(KESTROW_TEST_DATA) + "/proto/";

std::string DecodeFile(const std::string& type, const std::string& relative) {
    return pbjson::Decode(type, ReadFile(relative));
}

// The field names protoc's text form uses at the top level of a record ("name: value" or "name {").
std::set<std::string> TextFormatKeys(const std::string& relative) {
    // Reads only as much of the text form as the names need. For "clanInfo {", a nested line and
    // "}", the set gets clanInfo alone. A repeated field gives its name on several lines and
    // enters the set once.
    std::ifstream in(kData + relative);
    std::set<std::string> keys;
    int depth = 0;
    for (std::string line; std::getline(in, line);) {
        // On a blank line this is npos, and the conditions below then all fail without an index
        // being used.
        const size_t start = line.find_first_not_of(' ');
        size_t end = start;
        // The cast is needed because isalnum is undefined for negative char values.
        while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
            ++end;
        const size_t mark = line.find_first_not_of(' ', end);
        if (depth == 0 && end > start && mark != std::string::npos &&
            (line[mark] == ':' || line[mark] == '{'))
            keys.insert(line.substr(start, end - start));
        // Counted after the name was taken, so a line that opens a message still belongs to the
        // level outside it. The count looks at raw characters and relies on text values holding no
        // unpaired brace.
        for (char c : line) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    }
    return keys;
}

TEST(PbJson, EveryPeerVectorDecodesToTheSchemasNamesAndEncodesBackToItsBytes) {
    // The loop runs over the codec's own list of names, so each listed type must have its vectors
    // in the data folder; a missing one fails in ReadFile.
    for (std::string_view type : pbdson::kTypeNames) {
        const std::string name(type);
        SCOPED_TRACE(name);
        const std::string text = DecodeFile(name, "full/" + name + ".bin");
        const json record = json::parse(text);
        // Every field protoc set is there under the name the peer schema gives it.
        const std::set<std::string> protocKeys = TextFormatKeys("full/" + name + ".txt");
        // Without this check, a text file that is missing or not understood would let the loop
        // over the names pass with nothing compared.
        EXPECT_FALSE(protocKeys.empty());
        for (const std::string& key : protocKeys) EXPECT_TRUE(record.contains(key)) << key;
        // Equal bytes prove more than equal records: field order, number widths and list forms
        // have to match as well.
        EXPECT_EQ(ToHex(pbjson::Encode(name, text)), ToHex(ReadFile("full/" + name + ".bin")));
        // The alternative encodings the codec accepts are the same record.
        for (const char* variant : {"packed/", "fixed/", "wide/"})
            EXPECT_EQ(DecodeFile(name, variant + name + ".bin"), text) << variant;
    }
}

TEST(PbJson, HandWrittenPeerRecordsComeBackAsTheirBytes) {
    for (const auto& entry : std::filesystem::directory_iterator(kData + "cases")) {
        // Files with other extensions in the folder are passed over.
        if (entry.path().extension() != ".bin") continue;
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        // The type is the part before the first dot: PbUser.noClanInfo.bin is decoded as PbUser.
        const std::string type = file.substr(0, file.find('.'));
        const Bytes bytes = ReadFile("cases/" + file);
        EXPECT_EQ(ToHex(pbjson::Encode(type, pbjson::Decode(type, bytes))), ToHex(bytes));
    }
}

TEST(PbJson, NumbersBytesAndPresenceTakeTheirJsonForms) {
    // The whole object is compared, so an extra key would fail as well. The values come from the
    // field numbers: field 1 gives -(1000 + 1), and field 2 the bytes 00 ff 62 32.
    const json action = json::parse(DecodeFile("PbAction", "full/PbAction.bin"));
    EXPECT_EQ(action, json::parse(R"({"actionId": -1001, "data": "AP9iMg=="})"));  // "\000\377b2"

    const json hero = json::parse(DecodeFile("PbHero", "full/PbHero.bin"));
    // Protobuf's own JSON mapping writes 64-bit integers as strings, so the kind is checked apart
    // from the value.
    EXPECT_TRUE(hero["id"].is_number_integer());  // 64-bit, as a number
    EXPECT_EQ(hero["id"].get<int64_t>(), 500000000007);
    EXPECT_EQ(hero["point"], json::parse("[4.5, 0.0, -2.25]"));

    // Absent and empty messages and bytes stay apart.
    EXPECT_FALSE(json::parse(DecodeFile("PbUser", "cases/PbUser.noClanInfo.bin")).contains("clanInfo"));
    // A message that is present without any field set has to appear as {}. If it were dropped,
    // encoding would lose its tag and zero count.
    EXPECT_EQ(json::parse(DecodeFile("PbUser", "cases/PbUser.emptyClanInfo.bin"))["clanInfo"],
              json::object());
    EXPECT_EQ(json::parse(DecodeFile("PbAction", "cases/PbAction.emptyData.bin"))["data"], "");
    // The record holds only field 1 with the value 5, so data was never set and must not show up
    // as an empty string.
    EXPECT_FALSE(json::parse(pbjson::Decode("PbAction", Hex("08 05"))).contains("data"));

    // Unknown fields: kept under "_unknown" and written back after the known ones.
    const std::string clan = pbjson::Decode("ClanMember", Hex("08 07 78 01 b0 01 02"));  // 15 and 22 unknown
    // The entry holds the raw tags and values together: 78 is field 15 as a varint with value 1,
    // and b0 01 is field 22 with value 2. Because the tags are kept, encoding can put the bytes
    // back without knowing the fields.
    EXPECT_EQ(json::parse(clan)["_unknown"], pbjson::Base64(Hex("78 01 b0 01 02")));
    EXPECT_EQ(ToHex(pbjson::Encode("ClanMember", clan)), "08 07 78 01 b0 01 02");
    EXPECT_FALSE(json::parse(pbjson::Decode("ClanMember", Hex("08 07"))).contains("_unknown"));
}

TEST(PbJson, HandWrittenJsonEncodesAsThePeerDoes) {
    // The reply of the hand-written peer case, from JSON with fields left out and in another order.
    EXPECT_EQ(ToHex(pbjson::Encode("PbAction", R"({"data": "AP9iMg==", "actionId": -1001})")),
              ToHex(ReadFile("full/PbAction.bin")));
    EXPECT_EQ(ToHex(pbjson::Encode("PbUser", R"({"clanInfo": {}})")),
              ToHex(ReadFile("cases/PbUser.emptyClanInfo.bin")));
    // Fields that are left out are not written with defaults, so an empty object gives no bytes at
    // all.
    EXPECT_EQ(ToHex(pbjson::Encode("PbAction", "{}")), "");
    // The two ends of int64. The largest has 63 set bits and fits nine bytes; the smallest has
    // only bit 63 set and needs ten. Each element carries its own tag 08, so the list is written
    // unpacked.
    EXPECT_EQ(
        ToHex(pbjson::Encode("CommonVector", R"({"aLong": [9223372036854775807, -9223372036854775808]})")),
        "08 ff ff ff ff ff ff ff ff 7f 08 80 80 80 80 80 80 80 80 80 01");
    // JSON has no number for NaN or infinity, so they travel as strings. 1d is field 3 as a
    // four-byte value, and 00 00 c0 7f read lowest byte first is 0x7fc00000, a NaN.
    EXPECT_EQ(json::parse(pbjson::Decode("PbBattleHero", Hex("1d 00 00 c0 7f")))["point"],
              json::parse(R"(["NaN"])"));
    EXPECT_EQ(ToHex(pbjson::Encode("PbBattleHero", R"({"point": ["Infinity"]})")), "1d 00 00 80 7f");
}

TEST(PbJson, BadInputIsRefusedWithOneLine) {
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* text;
    };
    // The texts are parts of the expected message, and several include the path to the value, down
    // to the list index in CommonVector.aLong[0]. The two range cases are each one above the
    // largest int32 and int64. The truncated record announces five bytes for field 2 and has one.
    const Case cases[] = {
        {"unknown type", [] { pbjson::Decode("PbNothing", {}); }, "no message type named \"PbNothing\""},
        {"truncated bytes", [] { pbjson::Decode("PbAction", Hex("12 05 01")); }, "PbAction"},
        {"not JSON", [] { pbjson::Encode("PbAction", "{actionId"); }, "parse error"},
        {"not an object", [] { pbjson::Encode("PbAction", "[1]"); }, "PbAction: expected an object"},
        {"unknown key", [] { pbjson::Encode("PbAction", R"({"actionID": 1})"); },
         "no field named \"actionID\""},
        {"text for a number", [] { pbjson::Encode("PbAction", R"({"actionId": "1"})"); },
         "PbAction.actionId: expected an integer"},
        {"int32 out of range", [] { pbjson::Encode("PbAction", R"({"actionId": 2147483648})"); },
         "integer out of range"},
        {"int64 out of range", [] { pbjson::Encode("CommonVector", R"({"aLong": [9223372036854775808]})"); },
         "CommonVector.aLong[0]: integer out of range"},
        {"fraction for an integer", [] { pbjson::Encode("PbAction", R"({"actionId": 1.5})"); },
         "expected an integer"},
        {"bad base64", [] { pbjson::Encode("PbAction", R"({"data": "AP9i*g=="})"); },
         "PbAction.data: not base64"},
        {"base64 length", [] { pbjson::Encode("PbAction", R"({"data": "AP9"})"); }, "multiple of 4"},
        {"nested wrong kind", [] { pbjson::Encode("PbHero", R"({"bodyPart": {"mouth": true}})"); },
         "PbHero.bodyPart.mouth: expected an integer"},
        {"not a list", [] { pbjson::Encode("CommonVector", R"({"aString": "x"})"); }, "expected an array"},
        {"bool as number", [] { pbjson::Encode("ClanMember", R"({"isNew": 1})"); }, "expected true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Only std::runtime_error is caught below. The JSON library's parse errors do not
            // derive from it, so Encode has to pass them on as one; any other type would leave the
            // loop and fail the test.
            c.run();
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.text), std::string::npos) << text;
            EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        }
    }
}

TEST(PbJson, Base64RoundTripsEveryLength) {
    // Base64 works in groups of three bytes, so the lengths 0 to 7 meet each possible remainder at
    // least twice, with and without a full group in front.
    for (size_t n = 0; n < 8; ++n) {
        Bytes bytes;
        // The sum passes 255 from the second byte on and wraps: 240 + 37 = 277 becomes 21.
        for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(0xf0 + i * 37));
        EXPECT_EQ(pbjson::FromBase64(pbjson::Base64(bytes)), bytes) << n;
    }
    // Four bytes make one full group and a rest of one, which needs two padding characters.
    EXPECT_EQ(pbjson::Base64(Hex("66 6f 6f 62")), "Zm9vYg==");
    // Eight characters pass the length rule, so it is the place of the padding that must be
    // refused.
    EXPECT_THROW(pbjson::FromBase64("Zm9v=mFy"), std::runtime_error);  // padding inside
    EXPECT_THROW(pbjson::FromBase64("Zg=a"), std::runtime_error);
}

// ---- The tool itself.

struct ToolRun {
    // The exit status of the tool, or -1 if it did not exit normally, for example when a signal
    // ended it.
    int status;
    std::string out;
    std::string err;
};

// Binary, so that encoded records come through unchanged. A file that cannot be opened gives an
// empty string.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// <build>/tests/.. -> <build>/app/pbtool: found from the test program, so no source names the build folder.
std::string PbtoolBinary() {
    // The link in /proc is Linux only. Going up two parents works as long as the test program lies
    // directly in the tests folder of the build.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app/pbtool")
        .string();
}

// Runs the tool through the shell with all three streams tied to files. The folder name holds the
// process id, so test programs running side by side do not meet; calls within one process share it
// and must run one after another.
ToolRun Pbtool(const std::string& args, const std::string& input) {
    const auto dir = std::filesystem::temp_directory_path() / ("pbtool-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the input is fully on
    // disk before the command starts.
    std::ofstream(dir / "in", std::ios::binary) << input;
    // The arguments are pasted in unquoted: the shell splits "decode PbAction" into two words, and
    // an empty string gives none.
    const std::string command = PbtoolBinary() + " " + args + " <" + (dir / "in").string() + " >" +
                                (dir / "out").string() + " 2>" + (dir / "err").string();
    const int raw = std::system(command.c_str());
    // system returns a wait status and not the exit code, so it has to be unpacked. Both outputs
    // must be read before the folder is removed.
    ToolRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir / "out"), Slurp(dir / "err")};
    std::filesystem::remove_all(dir);
    return run;
}

TEST(Pbtool, DecodesAndEncodesThroughStandardInputAndOutput) {
    const Bytes record = ReadFile("full/PbBattleResult.bin");
    const ToolRun decoded = Pbtool("decode PbBattleResult", std::string(record.begin(), record.end()));
    EXPECT_EQ(decoded.status, 0);
    EXPECT_EQ(decoded.err, "");
    // The tool adds one line end to the JSON. It is passed on to encode below, which must accept
    // it.
    EXPECT_EQ(decoded.out, pbjson::Decode("PbBattleResult", record) + "\n");
    const ToolRun encoded = Pbtool("encode PbBattleResult", decoded.out);
    EXPECT_EQ(encoded.status, 0);
    // Encoded output is the bare record; a line end added here would become part of the data.
    EXPECT_EQ(encoded.out, std::string(record.begin(), record.end()));
}

TEST(Pbtool, BadInputGivesOneLineOnStandardErrorAndStatusOne) {
    const struct {
        const char* args;
        const char* input;
        const char* text;
    } cases[] = {
        {"decode PbAction", "\x12\x05\x01", "PbAction"},
        {"encode PbAction", "{\"nope\": 1}", "no field named \"nope\""},
        {"encode PbAction", "not json", "parse error"},
        {"decode Nothing", "", "no message type named"},
        {"", "", "usage: pbtool decode|encode TYPE"},
        {"print PbAction", "", "usage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // The inputs are C strings and end at the first zero byte, so the cases can only use bytes
        // other than zero.
        const ToolRun run = Pbtool(c.args, c.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.text), std::string::npos) << run.err;
        // The first line end must also be the last character. For empty output both sides would be
        // the same largest value, so it is the check above that refuses a silent failure.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    }
}

}  // namespace
