/*
 * Feeds short Lua scripts to LuaEnv and judges each one by two results: what Run returned and what
 * the log captured. A script that breaks a limit or a rule has to make Run return false and leave
 * a matching log line, and the state or a later one must then still run ordinary code. Limits are
 * the defaults or come from a LuaEnv::Limits given to Create. Two tests go through LuaEnvStarter
 * instead, where scripts run as frames pass, so they need RunFrames before the log or the shared
 * counters mean anything.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "LuaTestSupport.h"
#include "engine/SceneObject.h"
#include "lua/CsLuaCommandDispatcher.h"
#include "lua/LuaEnv.h"
#include "lua/LuaEnvStarter.h"

namespace {

using engine::LogType;
using luatest::LuaFixture;

class LuaEnvTest : public LuaFixture {};

// A library call can spin inside one Lua instruction, so counting instructions alone would miss
// it. The rows mix calls that have to be stopped with ordinary uses of the same functions, which
// must keep their standard results under the same bounds.
TEST_F(LuaEnvTest, LibraryLoopsThatRunNoInstructionsAreBoundedToo) {
    struct Case {
        const char* script;
        const char* error;  // empty: runs to the end
    };
    // table.move over 1 to 1 << 62 would copy 2^62 empty slots, and twelve lazy 'a-' items over
    // 5000 letters with no final b retry a vast number of splits. The sort row claims 1 << 30
    // elements through __len while the table is empty, so the bound has to cover work done on
    // values that are only read through metamethods.
    const Case cases[] = {
        {"assert(string.rep('', 1 << 62) == '')", ""},
        {"assert(('ab'):rep(3, ',') == 'ab,ab,ab')", ""},
        {"local s = string.rep('x', 1 << 40)", "resulting string too large"},
        {"table.move({}, 1, 1 << 62, 1)", "limit reached"},
        {"assert(#table.move({1, 2, 3}, 1, 3, 2) == 4)", ""},
        {"string.find(('a'):rep(5000), ('a-'):rep(12) .. 'b')", "limit reached"},
        {"assert(('x = 1, y = 2'):gsub('(%w+) = (%w+)', '%2=%1') == '1=x, 2=y')", ""},
        {"local n = 0 for k, v in ('a=1,b=2'):gmatch('(%a)=(%d)') do n = n + v end assert(n == 3)", ""},
        {"assert(('[[x]]'):find('%b[]') == 1 and ('THE (quick) fox'):find('%f[%a]%a+', 5) == 6)", ""},
        {"assert(select('#', ('abc'):find('b()')) == 3 and ('hello'):match('^(h)(.-)(o)$') == 'h')", ""},
        {"assert(('hello world'):gsub('%w+', {hello = 'HI'}) == 'HI world')", ""},
        {"assert(('abc'):gsub('%w', function(c) return c:upper() end) == 'ABC')", ""},
        {"local s, n = ('aaa'):gsub('a', 'b', 2) assert(s == 'bba' and n == 2)", ""},
        {"assert(('abc'):gsub('', '-') == '-a-b-c-' and ('a.b'):find('.', 1, true) == 2)", ""},
        {"assert(('key = value'):match('^(%w+)%s*=%s*(%w+)$') == 'key' and not ('x'):find('y'))", ""},
        {"('x'):find('[a')", "malformed pattern (missing ']')"},
        {"('x'):gsub('x', '%2')", "invalid capture index %2"},
        {"string.format('%99999d', 1)", "invalid conversion"},
        {"assert(string.find(('a'):rep(5000), 'a-a-b', 1, true) == nil)", ""},
        {"assert(('k=v'):match('(%w+)=(%w+)') == 'k')", ""},
        {"local t = setmetatable({}, {__index = tostring, __len = function() return 1 << 30 end}) "
         "table.sort(t)",
         "limit reached"},
        {"load(string.dump(print))", "attempt to call a nil value (field 'dump')"},
        {"assert(load('\\27Lua', 'x') == nil)", ""},
    };
    for (const Case& c : cases) {
        // Each row gets a new state, so a row that was stopped or that left globals behind cannot
        // influence the next one. Clearing the log serves the same end for the text checks.
        auto env = LuaEnv::Create();
        ASSERT_TRUE(env);
        log.Clear();
        bool ok = env->Run(c.script, "case");
        if (*c.error) {
            EXPECT_FALSE(ok) << c.script;
            // The message adds the last log line to show what was reported instead. The test for
            // an empty log is needed because back() on an empty container is undefined.
            EXPECT_TRUE(log.Contains(c.error)) << c.script << "\n"
                                               << (log.Lines().empty() ? "" : log.Lines().back().text);
        } else {
            EXPECT_TRUE(ok) << c.script;
        }
    }
}

TEST_F(LuaEnvTest, AStateStaysUsableAfterAStoppedCall) {
    auto env = LuaEnv::Create();
    // No Limits are passed, so this endless loop is ended by the defaults. The same env is kept
    // for the rest of the test, since the point is that its state survives the stop.
    EXPECT_FALSE(env->Run("while true do end", "loop"));
    // Whichever limit comes first on a loaded machine.
    EXPECT_TRUE(log.Contains(LogType::Error, "--- ERROR: Lua script stopped, "));
    // The name given to Run closes the message, which is how a reader of the log finds the script
    // that was stopped.
    EXPECT_TRUE(log.Contains(LogType::Error, " limit reached: loop"));
    log.Clear();
    EXPECT_TRUE(env->Run("print('after ' .. (1 + 1))", "after"));
    EXPECT_TRUE(log.Contains("after 2"));
}

// Finalizers run where no limit can stop them.
TEST_F(LuaEnvTest, ScriptsCannotSetFinalizers) {
    auto env = LuaEnv::Create();
    EXPECT_FALSE(env->Run("setmetatable({}, {__gc = function() while true do end end})", "gc"));
    EXPECT_TRUE(log.Contains(LogType::Error, "__gc metamethods are not allowed"));
    // Added later, the field marks nothing for finalization.
    EXPECT_TRUE(
        env->Run("local mt = {} setmetatable({}, mt) mt.__gc = function() while true do end end", "late"));
    // A full collection and then closing the state are the two moments at which a finalizer could
    // run. If the late __gc had been accepted, the endless loop would hang the test at one of
    // these two steps.
    env->CollectGarbage();
    env.reset();
}

// Scripts as an attacker writes them, each started as a named environment of its own; the one that
// "other" names runs first in a second environment. Each is stopped with one log line and the frames go
// on; the frame's length is printed as the case's figure.
TEST_F(LuaEnvTest, HostileScriptsAreStoppedWithinTheirCallsBudget) {
    struct Case {
        const char* name;
        const char* other;
        const char* script;
        const char* stop;
    };
    // The sizes make the work far exceed a budget while the script stays tiny. The plain find has
    // 2^20 start positions, and each compares 2^20 letters before it misses the b, about 2^40
    // comparisons. The balanced match scans to the end from each of 300,000 starts, about 4.5 *
    // 10^10 steps. The moves add up to 300 million elements.
    const Case cases[] = {
        {"plain find of 1 MiB over 2 MiB", "",
         "local s = ('a'):rep(2 << 20) local p = ('a'):rep(1 << 20) .. 'b' s:find(p, 1, true)",
         "limit reached"},
        {"balanced match over 300,000 letters", "", "('a'):rep(300000):find('%bab')", "limit reached"},
        {"backtracking gsub", "", "(('a'):rep(20000)):gsub(('a-'):rep(6) .. 'b', '')", "limit reached"},
        {"gmatch that never ends a match", "", "for w in (('a'):rep(200000)):gmatch('a*b') do end",
         "limit reached"},
        {"300 moves of a million elements", "",
         "local t = {} for i = 1, 1000000 do t[i] = i end for i = 1, 300 do table.move(t, 1, 1000000, 1) end",
         "limit reached"},
        {"concat of a long list over and over", "",
         "local t = {} for i = 1, 100000 do t[i] = 'x' end for i = 1, 100000 do table.concat(t) end",
         "limit reached"},
        {"sort of a million elements over and over", "",
         "local t = {} for i = 1, 1000000 do t[i] = -i end for i = 1, 100 do table.sort(t) end",
         "limit reached"},
        {"rep of 16 MiB over and over", "", "for i = 1, 100 do local s = ('x'):rep(16 << 20) end",
         "limit reached"},
        // Each concatenation is one instruction that copies 4 MiB: what it allocates is charged.
        {"concatenations of 2 MiB strings", "",
         "local s = ('x'):rep(2 << 20) for i = 1, 1000000 do local t = s .. s end", "limit reached"},
        {"pcall swallowing the stop", "", "while true do pcall(function() while true do end end) end",
         "limit reached"},
        {"40 calls into another state", "", "for i = 1, 40 do CsLuaCommandDispatcher.DispatchCommand(1) end",
         "limit reached"},
    };
    // The handler spins 9 million times per command, so 40 commands make 360 million loop turns.
    // Nearly all of them happen in the handler's state and hardly any in the caller's, so this row
    // fails if nested calls each get a budget of their own.
    const char* kSpinner =
        "CsLuaCommandDispatcher.SubscribeHandler({ProcessCommand = function() for i = 1, 9000000 do end "
        "end})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name decides whether the second environment is made. If that name loses the
        // words "another state", no spinning handler exists and the commands cost next to nothing.
        bool crossState = std::string(c.name).find("another state") != std::string::npos;
        engine::SceneObject* other =
            crossState ? LuaEnvStarter::InstantiateOne("KvOther", kSpinner, nullptr) : nullptr;
        // The other environment gets a frame to subscribe its handler before the hostile script is
        // created. The log is cleared afterwards so that only the hostile script's lines are
        // counted.
        RunFrames(1);
        log.Clear();
        engine::SceneObject* go = LuaEnvStarter::InstantiateOne("KvHostile", c.script, nullptr);
        auto start = std::chrono::steady_clock::now();
        RunFrames(1);
        auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The time is printed and not checked, so a slow machine cannot fail the test. The clock
        // starts after InstantiateOne and covers the frame only.
        std::printf("hostile script: %s: frame %.0f ms\n", c.name, ms);
        auto stops = LinesWith("Lua script stopped");
        // Exactly one line is required: a pcall loop that caught the stop and went on could
        // produce none or many. The assertion also protects the access to stops[0].
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_NE(stops[0].find(c.stop), std::string::npos) << stops[0];
        // The next frame runs, and a script after it runs under a fresh budget.
        RunFrames(1);
        auto next = LuaEnv::Create();
        ASSERT_TRUE(next);
        // A million additions are a real load, so this would fail if the stopped script's use were
        // charged to the new state.
        EXPECT_TRUE(next->Run("local n = 0 for i = 1, 1000000 do n = n + i end", "after"));
        next.reset();
        engine::Destroy(go);
        if (other) engine::Destroy(other);
        // The dispatcher is shared by all rows, so a handler left in it would answer the next
        // row's commands. The frame after it lets the destroyed objects go before the next row
        // creates objects with the same names.
        CsLuaCommandDispatcher::Instance().ClearHandler();
        RunFrames(1);
    }
}

// A state that fills its memory share is stopped with one line; the next call has room again.
TEST_F(LuaEnvTest, AStateOutOfMemoryIsStoppedWithOneLine) {
    LuaEnv::Limits limits;
    limits.memory = 4u << 20;
    // A whole minute keeps the deadline from coming before the memory limit on a slow machine.
    // Each inner table needs at least 128 bytes for its eight values on a 64-bit build, so 4 MiB
    // is full before 32,768 of the ten million rows exist.
    limits.deadlineMs = 60000;
    auto env = LuaEnv::Create(limits);
    ASSERT_TRUE(env);
    EXPECT_FALSE(env->Run("local t = {} for i = 1, 1e7 do t[i] = {i, i, i, i, i, i, i, i} end", "fill"));
    const auto stops = LinesWith("Lua script stopped");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NE(stops[0].find("out of memory: fill"), std::string::npos) << stops[0];
    EXPECT_NE(stops[0].find("not enough memory"), std::string::npos) << stops[0];
    // The big table was local to the stopped script, so nothing refers to it any more. Collecting
    // it frees the share that the next script needs.
    env->CollectGarbage();
    EXPECT_TRUE(env->Run("local t = {} for i = 1, 1000 do t[i] = {i} end", "after"));
}

// The wall-clock deadline stops a call whose instructions are not spent yet, and a later call gets a
// fresh one.
TEST_F(LuaEnvTest, TheDeadlineStopsACallBeforeItsInstructions) {
    LuaEnv::Limits limits;
    // With 2^60 instructions allowed, only the 50 ms deadline can end the loop. The int64_t is
    // needed because shifting a plain int that far is undefined.
    limits.instructions = int64_t{1} << 60;
    limits.deadlineMs = 50;
    auto env = LuaEnv::Create(limits);
    ASSERT_TRUE(env);
    EXPECT_FALSE(env->Run("while true do end", "spin"));
    EXPECT_EQ(LinesWith("Lua script stopped").size(), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "--- ERROR: Lua script stopped, time limit reached: spin"));
    // The same state is used again after its 50 ms were spent, so a deadline that was not
    // restarted would stop this call at once. The sum is 1000 * 1001 / 2 = 500500.
    EXPECT_TRUE(env->Run("local n = 0 for i = 1, 1000 do n = n + i end assert(n == 500500)", "next"));
}

// States made by scripts share one memory budget and their number is capped.
TEST_F(LuaEnvTest, ScriptStatesShareOneMemoryBudgetAndTheirNumberIsCapped) {
    const char* kHog =
        "MainStart = function() local t = {} for i = 1, 1e7 do t[i] = {i, i, i, i, i, i, i, i} end end";
    std::vector<engine::SceneObject*> made;
    // Twelve starts exceed the cap of eight, so some must be refused. The states that do open fill
    // their tables in MainStart, and together they press on the one shared budget.
    for (int i = 0; i < 12; ++i)
        made.push_back(LuaEnvStarter::InstantiateOne("KvHog" + std::to_string(i), kHog, nullptr));
    RunFrames(2);
    EXPECT_LE(LuaEnv::LiveStates(), LuaEnv::kMaxStates);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "--- ERROR: Lua state refused, 8 states are open"));
    // The total may pass the limit by up to 4 MiB, so this checks a bound and not an exact figure.
    EXPECT_LE(LuaEnv::TotalMemoryUsed(), LuaEnv::kMemoryLimit + (4u << 20));
    EXPECT_FALSE(LinesWith("Lua script stopped, out of memory").empty());
    for (engine::SceneObject* go : made) engine::Destroy(go);
    RunFrames(1);
    // Both counters must return to exactly zero once the objects are gone. A state that stayed
    // open or bytes that were not given back would eat into the cap and the budget of later
    // states.
    EXPECT_EQ(LuaEnv::LiveStates(), 0);
    EXPECT_EQ(LuaEnv::TotalMemoryUsed(), 0u);
}

// One script cannot change the library functions another script of its state calls.
TEST_F(LuaEnvTest, LibraryTablesAndTheStringMetatableAreReadOnly) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The rows try plain assignment, removal, rawset, a new metatable and the way in through a
    // string's own metatable. On that last way getmetatable('') yields a boolean, so the script
    // fails on indexing it and never reaches the table.
    const Case cases[] = {
        {"string.upper = function() return 'changed' end", "library tables are read-only"},
        {"table.insert = nil", "library tables are read-only"},
        {"math.pi = 3", "library tables are read-only"},
        {"rawset(string, 'upper', function() return 'changed' end)", "library tables are read-only"},
        {"getmetatable('').__index.upper = function() return 'changed' end",
         "attempt to index a boolean value"},
        {"setmetatable(string, {})", "cannot change a protected metatable"},
        {"getmetatable('').__index = {}", "attempt to index a boolean value"},
    };
    // One state serves all rows, so a change that slipped through would still be there for the
    // closing script, which checks that string.upper('b') gives 'B'. That script also needs
    // pairs(string) to yield more than ten names and rawset to work on its own table, so
    // protection must neither hide the library nor block all raw writes.
    auto env = LuaEnv::Create();
    ASSERT_TRUE(env);
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(env->Run(c.script, "attack")) << c.script;
        EXPECT_TRUE(log.Contains(c.error)) << c.script;
    }
    // Reading, iterating and writing globals of one's own still work.
    EXPECT_TRUE(
        env->Run("assert(('a'):upper() == 'A' and string.upper('b') == 'B' and math.pi > 3.14)\n"
                 "local n = 0 for k in pairs(string) do n = n + 1 end assert(n > 10)\n"
                 "mine = {} mine.upper = 1 rawset(mine, 'x', 2) assert(mine.x == 2)",
                 "reader"));
}

}  // namespace
