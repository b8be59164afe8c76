#pragma once
// string.find, match, gmatch and gsub for the sandbox: the library's own pattern language and
// results, with the matcher's work charged to the running call's budget, so a backtracking pattern
// or a long plain search stops at the budget or the deadline instead of holding the frame.
struct lua_State;

namespace luapatterns {

int Find(lua_State* L);
int Match(lua_State* L);
int GMatch(lua_State* L);
int GSub(lua_State* L);

}  // namespace luapatterns
