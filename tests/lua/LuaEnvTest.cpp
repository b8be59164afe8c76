#include <gtest/gtest.h>

#include "LuaTestSupport.h"
#include "lua/LuaEnv.h"

namespace {

using engine::LogType;
using luatest::LuaFixture;

class LuaEnvTest : public LuaFixture {};

TEST_F(LuaEnvTest, LibraryLoopsThatRunNoInstructionsAreBoundedToo) {
    struct Case {
        const char* script;
        const char* error;  // empty: runs to the end
    };
    const Case cases[] = {
        {"assert(string.rep('', 1 << 62) == '')", ""},
        {"assert(('ab'):rep(3, ',') == 'ab,ab,ab')", ""},
        {"local s = string.rep('x', 1 << 40)", "resulting string too large"},
        {"table.move({}, 1, 1 << 62, 1)", "too many elements to move"},
        {"assert(#table.move({1, 2, 3}, 1, 3, 2) == 4)", ""},
        {"string.find(('a'):rep(5000), ('a-'):rep(12) .. 'b')", "pattern too complex"},
        {"assert(string.find(('a'):rep(5000), 'a-a-b', 1, true) == nil)", ""},
        {"assert(('k=v'):match('(%w+)=(%w+)') == 'k')", ""},
        {"local t = setmetatable({}, {__index = tostring, __len = function() return 1 << 30 end}) "
         "table.sort(t)",
         "instruction limit reached"},
        {"local s = '' for i = 1, 100 do s = s .. string.rep('x', 1 << 20) end", "not enough memory"},
        {"load(string.dump(print))", "attempt to call a nil value (field 'dump')"},
        {"assert(load('\\27Lua', 'x') == nil)", ""},
    };
    for (const Case& c : cases) {
        auto env = LuaEnv::Create();
        log.Clear();
        bool ok = env->Run(c.script, "case");
        if (*c.error) {
            EXPECT_FALSE(ok) << c.script;
            EXPECT_TRUE(log.Contains(c.error)) << c.script;
        } else {
            EXPECT_TRUE(ok) << c.script;
        }
    }
}

TEST_F(LuaEnvTest, AStateStaysUsableAfterAStoppedCall) {
    auto env = LuaEnv::Create();
    EXPECT_FALSE(env->Run("while true do end", "loop"));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "--- ERROR: Lua script stopped, instruction limit reached: loop"));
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
    env->CollectGarbage();
    env.reset();
}

}  // namespace
