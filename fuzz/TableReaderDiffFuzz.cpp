// Feeds the same bytes to the table readers and to their former form over nlohmann's tree
// (LegacyTableJson.h) and stops on any difference: the text accepted or refused alike, the same
// document written back, the battle rows in the same key order, and every cell of the document and of
// each of its rows read alike by every cell and value reader (a throw on both sides, with the same
// message where the message is the readers' own).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "LegacyTableJson.h"
#include "battle/JSONClassBridge.h"
#include "content/DbCells.h"

namespace {

namespace cells = legacy::cells;

// Aborting makes the fuzzer keep the input as a crash; the text goes to stderr first, since
// nothing runs after the abort.
[[noreturn]] void Differ(const std::string& what) {
    std::fprintf(stderr, "table readers differ: %s\n", what.c_str());
    std::abort();
}

// The text of `what` is built by the caller before the test, also when the check passes, so it may
// only use values that exist in both cases.
void Same(bool equal, const std::string& what) {
    if (!equal) Differ(what);
}

// Compares bits, not values: 0.0 and -0.0 count as different although == calls them equal, while
// two NaNs match whatever their bits.
bool SameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// A JSON syntax or range error's wording is the parser's own; the rest must match word for word.
bool SameMessage(const std::string& old, const std::string& now) {
    if (old == now) return true;
    // nlohmann starts its messages with this mark, as in "[json.exception.out_of_range.406] number
    // overflow parsing '1e999'". For such a message the new side only has to name a parse error or
    // an overflow.
    if (old.find("[json.exception.") != std::string::npos)
        return now.find("parse error") != std::string::npos ||
               now.find("number overflow") != std::string::npos;
    return false;
}

// Both give the same dump, or both throw a table error.
void SameOutcome(const std::function<std::string()>& old, const std::function<std::string()>& now,
                 const std::string& what) {
    // Only the two TableError types count as an outcome. Any other exception passes through here
    // and ends the run.
    std::string oldValue, newValue, oldError, newError;
    bool oldThrew = false, newThrew = false;
    try {
        oldValue = old();
    } catch (const legacy::TableError& e) {
        oldThrew = true;
        oldError = e.what();
    }
    try {
        newValue = now();
    } catch (const tablejson::TableError& e) {
        newThrew = true;
        newError = e.what();
    }
    // When just one side threw, the other error is still empty, so joining the two shows the one
    // message there is.
    Same(oldThrew == newThrew, what + ": one side threw (" + oldError + newError + ")");
    if (oldThrew)
        Same(SameMessage(oldError, newError), what + ": \"" + oldError + "\" against \"" + newError + "\"");
    else
        Same(oldValue == newValue, what + ": " + oldValue + " against " + newValue);
}

template <class Old, class New>
std::string DumpOf(const std::optional<Old>& value) {
    // No JSON text starts with '<', so an absent value can't be mistaken for a dumped one.
    return value ? value->dump() : std::string("<none>");
}

void CompareValue(const legacy::Json& old, const tablejson::Value& now, const std::string& where) {
    // Both sides get the same non-zero number, so a reader that hands it back is told apart from
    // one that reads 0.
    Same(legacy::ValueInt(old, -5) == tablejson::ValueInt(now, -5), where + " ValueInt");
    Same(legacy::ValueLong(old, -6) == tablejson::ValueLong(now, -6), where + " ValueLong");
    Same(SameNumber(legacy::ValueDouble(old, -7.5), tablejson::ValueDouble(now, -7.5)),
         where + " ValueDouble");
    Same(legacy::ValueText(old) == tablejson::ValueText(now), where + " ValueText");
    Same(legacy::IntList(old) == tablejson::IntList(now), where + " IntList");
    Same(legacy::LongList(old) == tablejson::LongList(now), where + " LongList");
    Same(cells::TextOf(old) == dbcells::TextOf(now), where + " TextOf");
    // nlohmann counts null as 0 and a scalar as 1; the new values must count the same way, not
    // just for arrays and objects.
    Same(old.size() == now.size(), where + " size");
}

void CompareRow(const legacy::Json& old, const tablejson::Value& now, const std::string& where) {
    CompareValue(old, now, where);
    // These two keys are asked of every row, also of arrays, scalars and null, so that look-ups
    // which find nothing are compared too.
    std::vector<std::string> keys = {"", "missing"};
    // On an array, items() would give the indexes as keys, hence the test. Taking the keys from
    // the old side is enough, because the dumps were found equal before any row is compared.
    if (old.is_object())
        for (const auto& item : old.items()) keys.push_back(item.key());
    for (const auto& key : keys) {
        const std::string at = where + "[\"" + key + "\"]";
        Same(cells::CellText(old, key) == dbcells::CellText(now, key), at + " CellText");
        Same(cells::CellOptText(old, key) == dbcells::CellOptText(now, key), at + " CellOptText");
        Same(cells::IsNullText(old, key) == dbcells::IsNullText(now, key), at + " IsNullText");
        Same(cells::CellInt(old, key, -1) == dbcells::CellInt(now, key, -1), at + " CellInt");
        Same(cells::CellLong(old, key, -2) == dbcells::CellLong(now, key, -2), at + " CellLong");
        Same(SameNumber(cells::CellDecimal(old, key, -3), dbcells::CellDecimal(now, key, -3)),
             at + " CellDecimal");
        Same(SameNumber(cells::CellFloat(old, key, -4), dbcells::CellFloat(now, key, -4)), at + " CellFloat");
        Same(cells::CellArray(old, key).dump() == dbcells::CellArray(now, key).dump(), at + " CellArray");
        Same(legacy::MemberInt(old, key) == tablejson::MemberInt(now, key), at + " MemberInt");
        Same(legacy::MemberText(old, key) == tablejson::MemberText(now, key), at + " MemberText");
        // The nested readers may refuse a cell by throwing, so they go through SameOutcome; the
        // readers above are called directly, and a throw from one of them ends the run.
        SameOutcome(
            [&] { return DumpOf<legacy::Json, legacy::Json>(legacy::NestedArray(old, key)); },
            [&] { return DumpOf<tablejson::Json, tablejson::Json>(tablejson::NestedArray(now, key)); },
            at + " NestedArray");
        SameOutcome(
            [&] { return DumpOf<legacy::Json, legacy::Json>(legacy::NestedObject(old, key)); },
            [&] { return DumpOf<tablejson::Json, tablejson::Json>(tablejson::NestedObject(now, key)); },
            at + " NestedObject");
        const legacy::Json* oldCell = cells::Cell(old, key);
        const tablejson::Value* newCell = dbcells::Cell(now, key);
        // Must come before the next line, which tests the old pointer alone and then follows both.
        Same((oldCell == nullptr) == (newCell == nullptr), at + " Cell");
        if (oldCell) CompareValue(*oldCell, *newCell, at);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built with the length, so zero bytes inside the input are kept.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string oldError, newError;
    const auto old = legacy::TryParse(text, &oldError);
    const auto now = tablejson::TryParse(text, &newError);
    // From here on both sides hold a document or neither does, so testing `old` alone covers `now`
    // as well.
    Same(old.has_value() == now.has_value(),
         "accepted by one only: \"" + oldError + "\" / \"" + newError + "\"");
    if (!old) return 0;
    Same(old->dump() == now->dump(),
         "documents written back differ: " + old->dump() + " against " + now->dump());

    // The battle tables' rows in key order.
    std::vector<std::string> oldRows, newRows;
    // These rows come from a second parse of the text. They are moved from, while `old` must stay
    // whole for the checks below.
    for (auto& row : legacy::ParseOrdered(text)) oldRows.push_back(MakeJSONClass(std::move(row)).ToString());
    for (const auto& row : OrderedRows(now->value())) newRows.push_back(row.ToString());
    Same(oldRows == newRows, "battle rows differ");

    CompareRow(*old, now->value(), "document");
    // The two row lists are walked in step. With two old rows and three new ones, the third pass
    // finds oldRow at the end and stops before reading through it; with too few new rows, the
    // check after the loop fails. A scalar document is walked by nlohmann as one row, null as
    // none.
    auto oldRow = old->begin();
    size_t index = 0;
    for (const auto& row : now->value()) {
        Same(oldRow != old->end(), "rows differ in count");
        CompareRow(*oldRow, row, "row " + std::to_string(index++));
        ++oldRow;
    }
    Same(oldRow == old->end(), "rows differ in count");
    return 0;
}
