// The static-table loader: the read phase (main thread, as many steps a frame as fit its budget), the
// parse phase (the calling thread, the engine worker at start-up) and the older single-table loaders.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

#include "content/DbManager.h"
#include "content/HeroPackMapper.h"
#include "content/ResourceHelper.h"
#include "content/ZuboResourceHelper.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// What the read step found for one file: a text, or bytes (hasBytes false when missing).
DbFileEntry Fetch(const DbLoadStep& step, const char* file) {
    DbFileEntry entry;
    entry.isBytes = step.form == DbFileForm::Bytes;
    // Only one half of the entry is filled: a bytes step leaves the text empty, and a text step
    // leaves the bytes alone. Readers must therefore check isBytes first.
    if (entry.isBytes) {
        if (auto bytes = ResourceHelper::LoadDbBinContent(file)) {
            entry.bytes = std::move(*bytes);
            entry.hasBytes = true;
        }
    } else if (step.source == DbFileSource::CatPath) {
        entry.text = ZuboResourceHelper::LoadTextContentByPath(file);
    } else {
        entry.text = ResourceHelper::LoadDbTextContent(file);
    }
    return entry;
}

// The two forms differ on empty content: bytes that were read count as present even at zero
// length, while a text of just spaces or line breaks counts as missing.
bool IsMissing(const DbFileEntry& entry) { return entry.isBytes ? !entry.hasBytes : IsBlank(entry.text); }

// Applies the when-missing rule; true when the entry is to be stored.
bool KeepEntry(const DbLoadStep& step, const char* file, const DbFileEntry& entry) {
    if (!IsMissing(entry)) return true;
    // Dropping an entry has a price later: with the key absent from dicFileDb, ParseStep fails
    // that step and the load ends there. The two Kept rules store a blank text instead, which
    // ParseStep can let through as an empty table.
    switch (step.whenMissing) {
        case DbWhenMissing::Logged:
            engine::Debug::LogError(std::string(step.missingLine) + file);
            return false;
        case DbWhenMissing::Silent:
            return false;
        case DbWhenMissing::InfoLine:
            engine::Debug::Log(step.missingLine);
            return false;
        case DbWhenMissing::KeptLogged:
            engine::Debug::LogError(std::string(step.missingLine) + file);
            return true;
        case DbWhenMissing::Kept:
            return true;
    }
    return false;
}

const DbLoadStep* StepOfKey(const char* key) {
    for (const auto& step : DbManager::ParseSteps())
        if (std::string_view(step.key) == key) return &step;
    return nullptr;
}

}  // namespace

// ---- Read phase

void DbManager::ReadStep(const DbLoadStep& step) {
    DbFileEntry entry = Fetch(step, step.file);
    // When the first file is dropped the second is not even read, since ParseStep needs the first
    // in any case.
    if (!KeepEntry(step, step.file, entry)) return;
    dicFileDb[step.key] = std::move(entry);
    if (!step.secondKey) return;
    DbFileEntry second = Fetch(step, step.secondFile);
    if (KeepEntry(step, step.secondFile, second)) dicFileDb[step.secondKey] = std::move(second);
}

void DbManager::LoadAllDbFile(engine::Behaviour& component, float starterSliderValue, float amountSliderValue,
                              ProgressCallback progressedCb) {
    // The pack map is filled on the worker later; make it (and its shutdown hook) here on the main thread.
    HeroPackMapper::Instance();
    // The reads run over later frames, so this returns before they are done; m_HasInitDbLoadFile
    // tells when the entries are ready for the parse phase.
    component.StartCoroutine(DelayLoadAllDb(starterSliderValue, amountSliderValue, std::move(progressedCb)));
}

engine::Routine DbManager::DelayLoadAllDb(float starterSliderValue, float amountSliderValue,
                                          ProgressCallback progressedCb) {
    // Parameters by value and the alive flag copied: the manager may be replaced while this waits.
    const std::shared_ptr<bool> alive = m_Alive;
    co_await engine::NextFrame{};
    // Tested after each wait and before any member is touched: once the flag is false the manager
    // may be gone, and clearing dicFileDb would write to freed memory.
    if (!*alive) co_return;
    dicFileDb.clear();
    _listTracking.clear();
    const auto steps = ReadSteps();
    // Each step moves the progress by an equal share, whatever the size of its file: start 0.2,
    // amount 0.5 and 10 steps give 0.05 a step, so the third step reports 0.35.
    const float stepSize = amountSliderValue / static_cast<float>(steps.size());
    using Clock = std::chrono::steady_clock;
    if (progressedCb) progressedCb(starterSliderValue);
    auto frameStart = Clock::now();
    for (size_t i = 0; i < steps.size(); ++i) {
        // The budget is tested after the read, so a frame gets at least one step done even when a
        // single file takes longer than the budget.
        ReadStep(*steps[i]);
        if (progressedCb) progressedCb(starterSliderValue + stepSize * static_cast<float>(i + 1));
        // The rest waits for the next frame once this frame's reads used up the budget.
        if (i + 1 < steps.size() && Clock::now() - frameStart >= readFrameBudget) {
            co_await engine::NextFrame{};
            if (!*alive) co_return;
            // Without this restart the time spent waiting would count too, and each later frame
            // would read just one step.
            frameStart = Clock::now();
        }
    }
    // Set after the last read, with release order: a thread that sees true through an acquire load
    // also sees the filled dicFileDb.
    m_HasInitDbLoadFile.store(true, std::memory_order_release);
    LogTiming();
}

// ---- Parse phase

void DbManager::FailParse(const DbLoadStep& step, const std::string& why) {
    engine::Debug::LogError(fmt::format("------ Error parsing db step {}: {}", step.key, why));
    // The name is written before the flag, so a thread that sees m_HasFailedDb as true through an
    // acquire load can read the matching step name.
    m_FailedStepName = step.key;
    m_HasFailedDb.store(true, std::memory_order_release);
}

// Checks that the read phase left content of the right kind, then calls the step's parser through
// a member pointer. Missing content, a false result and an exception all go to FailParse, except
// for a kept blank table, so the caller has just the bool to test.
bool DbManager::ParseStep(const DbLoadStep& step) {
    auto first = dicFileDb.find(step.key);
    if (first == dicFileDb.end()) {
        FailParse(step, "no content");
        return false;
    }
    const bool wantBytes = step.form == DbFileForm::Bytes;
    // The parser is chosen by the step and not by what was stored; a mismatch would hand it the
    // unfilled half of the entry.
    if (first->second.isBytes != wantBytes) {
        FailParse(step, "content of the wrong kind");
        return false;
    }
    const DbFileEntry* second = nullptr;
    if (step.secondKey) {
        auto it = dicFileDb.find(step.secondKey);
        if (it == dicFileDb.end() || it->second.isBytes) {
            FailParse(step, std::string("no content for ") + step.secondKey);
            return false;
        }
        second = &it->second;
    }
    // A kept table whose text is blank stays empty: its parser may refuse the empty text, which then
    // costs one warning and not the whole load.
    const bool keptBlank =
        !wantBytes && IsMissing(first->second) &&
        (step.whenMissing == DbWhenMissing::Kept || step.whenMissing == DbWhenMissing::KeptLogged);
    std::string why;
    bool ok = false;
    try {
        // The first pointer that is set wins, in the order bytes, pair, text; pair also needs the
        // second content. When none applies, ok stays false and the step counts as not usable.
        const DbParseOp& op = step.parse;
        if (op.bytes)
            ok = (this->*op.bytes)(first->second.bytes);
        else if (op.pair && second)
            ok = (this->*op.pair)(first->second.text, second->text);
        else if (op.text)
            ok = (this->*op.text)(first->second.text);
        if (!ok) why = "table not usable";
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "unknown error";
    }
    if (ok) return true;
    if (keptBlank) {
        engine::Debug::LogWarning(fmt::format("------ Db table {} stays empty: its text is blank", step.key));
        return true;
    }
    FailParse(step, why);
    return false;
}

bool DbManager::DelayLoadAllDbThread(float starterSliderValue, float amountSliderValue,
                                     ProgressCallback progressedCb) {
    const auto steps = ParseSteps();
    const float stepSize = amountSliderValue / static_cast<float>(steps.size());
    if (progressedCb) progressedCb(starterSliderValue);
    for (size_t i = 0; i < steps.size(); ++i) {
        // The first failure ends the load: later tables are not parsed, earlier ones stay as
        // parsed, and this run does not set m_HasInitDb.
        if (!ParseStep(steps[i])) return false;
        if (progressedCb) progressedCb(starterSliderValue + stepSize * static_cast<float>(i + 1));
    }
    m_HasInitDb.store(true, std::memory_order_release);
    LogTiming();
    return true;
}

// The component is not used: parsing runs to its end on the calling thread, so the result is known
// on return.
bool DbManager::LoadAllDb2(engine::Behaviour*, float starterSliderValue, float amountSliderValue,
                           ProgressCallback progressedCb) {
    return DelayLoadAllDbThread(starterSliderValue, amountSliderValue, std::move(progressedCb));
}

bool DbManager::CallLoadDbWithProgressInformation(engine::Behaviour* component, float starterSliderValue,
                                                  float amountSliderValue, ProgressCallback progressedCb) {
    return LoadAllDb2(component, starterSliderValue, amountSliderValue, std::move(progressedCb));
}

void DbManager::LogTiming() {
    std::stable_sort(
        _listTracking.begin(), _listTracking.end(),
        [](const TrackingDbLoad& a, const TrackingDbLoad& b) { return a.m_TimeLoading > b.m_TimeLoading; });
    for (const auto& record : _listTracking)
        engine::Debug::Log(fmt::format("--- Time load {0}: {1}", record.m_Name, record.m_TimeLoading));
}

// ---- Hero pack map (the loader hands the table over as it is)

bool DbManager::LoadDbMapHeroPack(const std::string& json) {
    // Blank text is logged but still returns true, so ParseStep counts the step as done and the
    // pack map keeps what it had.
    if (IsBlank(json)) {
        engine::Debug::LogError(" ----- Error - Not find db file: " + json);
        return true;
    }
    HeroPackMapper::Instance().ParseMapData(json);
    return true;
}

// ---- Older single-table loaders

namespace {

// Reads the file of a step as the read step does; nullopt (logged) when it is blank and logMissing.
std::optional<std::string> LegacyText(const char* key, bool logMissing) {
    const DbLoadStep* step = StepOfKey(key);
    if (!step) return std::nullopt;
    std::string text = Fetch(*step, step->file).text;
    // The caller's flag decides here, not the step's whenMissing rule. With false, a blank text
    // goes on to the parser.
    if (logMissing && IsBlank(text)) {
        engine::Debug::LogError(std::string(kDbMissingLine) + step->file);
        return std::nullopt;
    }
    return text;
}

// Older loaders run on the main thread: a parser's failure is logged, never thrown into the frame.
template <class Fn>
void Guarded(const char* key, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("------ Error parsing db {}: {}", key, e.what()));
    }
}

}  // namespace

// The log line says in Vietnamese that this function is no longer for loading the tables, yet it
// still loads them. Each loader handles its own missing file and parser exception, so one bad
// table does not keep the next from loading.
void DbManager::LoadHeroesDb() {
    engine::Debug::LogError("Khong Con dung ham nay de load DB nua");
    m_HasInitDb.store(true, std::memory_order_release);
    LoadDbBodyPartSkill();
    LoadDbBattleHeroes();
    LoadDbHeroSkill();
    LoadDbHandSkill();
    LoadDbMapHeroPack();
    LoadDbGen();
    LoadDbCatShirt();
    LoadDbMfRelic();
}

void DbManager::LoadSplashDb() { LoadDbHeroesBin(); }

void DbManager::LoadDbHeroesBin() {
    // This file is read by name and not through a step. Guarded runs the lambda at once, while the
    // bytes are still alive, so capturing them by reference holds.
    if (auto bytes = ResourceHelper::LoadDbBinContent("db_heroes_bin")) {
        Guarded("DbHeroes", [&] { LoadDbHeroesBin(*bytes); });
    } else {
        engine::Debug::LogError(std::string(kDbMissingLine) + "db_heroes_bin");
    }
}

// Pattern for the loaders below: the overload without arguments reads the text and hands it to a
// string parser under Guarded. On nullopt the parser is not called and the table stays as it was.
void DbManager::LoadDbBodyPartSkill() {
    if (auto text = LegacyText("DbBodyPartSkill", true))
        Guarded("DbBodyPartSkill", [&] { LoadDbBodyPartSkill(*text); });
}
void DbManager::LoadDbBattleHeroes() {
    if (auto text = LegacyText("BattleHeroes", true))
        Guarded("BattleHeroes", [&] { LoadDbBattleHeroes(*text); });
}
void DbManager::LoadDbHeroSkill() {
    if (auto text = LegacyText("HeroSkill", true)) Guarded("HeroSkill", [&] { LoadDbHeroSkill(*text); });
}
void DbManager::LoadDbHandSkill() {
    if (auto text = LegacyText("BattleHandSkill", true))
        Guarded("BattleHandSkill", [&] { LoadDbGenHandSkill(*text); });
}
// Passes false because the string overload logs blank text itself; with true, LegacyText would
// report it and the overload would not be reached.
void DbManager::LoadDbMapHeroPack() {
    if (auto text = LegacyText("MapHeroPack", false))
        Guarded("MapHeroPack", [&] { LoadDbMapHeroPack(*text); });
}
void DbManager::LoadDbGen() {
    if (auto text = LegacyText("DbGen", false)) Guarded("DbGen", [&] { LoadDbGen(*text); });
}
void DbManager::LoadDbCatShirt() {
    if (auto text = LegacyText("DbShirt", false)) Guarded("DbShirt", [&] { LoadDbCatShirt(*text); });
}
void DbManager::LoadDbMfRelic() {
    if (auto text = LegacyText("MfRelic", true)) Guarded("MfRelic", [&] { LoadDbMfRelic(*text); });
}
