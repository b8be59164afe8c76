/*
 * Carries values between C++ and Lua and installs the registered classes in a Lua state. Install
 * builds the registry table "kv.classes", which holds for each class its methods (m), getters (g),
 * setters (s), static getters (sg), static setters (ss) and optional base name. Host objects reach
 * scripts as Box userdata with one common metatable, whose handlers search those parts along the
 * base chain. Lua functions and tables reach C++ as registry references in a RefHolder, which
 * holds its environment weakly, so a handle that outlives the environment does nothing.
 */
#include "lua/LuaBind.h"

#include <cstdio>
#include <new>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "lua/LuaBindings.h"

namespace luabind {

namespace {

int BoxGc(lua_State* L) {
    auto* box = static_cast<Box*>(luaL_checkudata(L, 1, kBoxMeta));
    // Lua frees only the raw memory, so the destructor has to run by hand; otherwise the shared
    // value and the class name would leak.
    box->~Box();
    return 0;
}

int BoxEq(lua_State* L) {
    Box* a = TestBox(L, 1);
    Box* b = TestBox(L, 2);
    if (!a || !b) {
        lua_pushboolean(L, 0);
        return 1;
    }
    // Each push makes a new userdata, so identity has to come from what is inside: the shared
    // pointer for value boxes, the object for live ones. A value box never equals a live one.
    bool same = a->value ? a->value == b->value : (!b->value && a->live.get() == b->live.get());
    lua_pushboolean(L, same);
    return 1;
}

int BoxToString(lua_State* L) {
    LuaEnv::BridgeScope bridge;
    Box* box = TestBox(L, 1);
    std::string text = box ? box->cls : "?";
    // Only live boxes can outlive their object. A scene object named Hero reads "GameObject Hero",
    // and "GameObject (destroyed)" once it is gone.
    if (box && !box->value) {
        auto* obj = box->live.get();
        if (!obj)
            text += " (destroyed)";
        else if (auto* so = dynamic_cast<engine::SceneObject*>(obj))
            text += " " + so->name();
        else if (auto* c = dynamic_cast<engine::Component*>(obj); c && c->sceneObject())
            text += " " + c->name();
    }
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

// Pushes classes[cls][part][key] (nil when absent).
void LookUp(lua_State* L, const char* cls, const char* part, int keyIdx) {
    lua_getfield(L, LUA_REGISTRYINDEX, "kv.classes");
    if (lua_getfield(L, -1, cls) != LUA_TTABLE) {
        lua_pop(L, 2);
        lua_pushnil(L);
        return;
    }
    lua_getfield(L, -1, part);
    // keyIdx must be an absolute index, since three tables have been pushed by now and a negative
    // one would point elsewhere.
    lua_pushvalue(L, keyIdx);
    // Raw, because the m table may carry StaticIndex in its metatable, and an ordinary read could
    // then run a static getter during an instance look-up.
    lua_rawget(L, -2);
    // The stack holds classes, class, part, value. The value takes the place of classes, and the
    // pop removes the other two, leaving just the result.
    lua_replace(L, -4);
    lua_pop(L, 2);
}

std::string BaseOf(lua_State* L, const std::string& cls) {
    lua_getfield(L, LUA_REGISTRYINDEX, "kv.classes");
    std::string base;
    if (lua_getfield(L, -1, cls.c_str()) == LUA_TTABLE) {
        lua_getfield(L, -1, "base");
        // Copied into a std::string before the pop, after which the Lua text need not stay alive.
        // An unknown class or one without a base gives "", which ends the walk in FindMember.
        if (const char* b = lua_tostring(L, -1)) base = b;
        lua_pop(L, 1);
    }
    lua_pop(L, 2);
    return base;
}

// Pushes the member of the box's class (or its bases) under the key at keyIdx, looked for in part
// first, then in orPart; which of them held it (1 or 2), or 0 with nothing pushed. The look-up's
// strings are gone when it returns, so the caller may run the member.
int FindMember(lua_State* L, const Box* box, const char* part, const char* orPart, int keyIdx) {
    LuaEnv::BridgeScope bridge;
    // Starting at the box's own class lets a derived member hide one of the same name in a base.
    for (std::string cls = box->cls; !cls.empty(); cls = BaseOf(L, cls)) {
        LookUp(L, cls.c_str(), part, keyIdx);
        if (!lua_isnil(L, -1)) return 1;
        lua_pop(L, 1);
        if (!orPart) continue;
        LookUp(L, cls.c_str(), orPart, keyIdx);
        if (!lua_isnil(L, -1)) return 2;
        lua_pop(L, 1);
    }
    return 0;
}

// A method is returned for the script to call, whereas a getter is run at once with the box as its
// argument. An unknown name reads as nil without an error. Since m is also the global class table,
// a field a script adds there becomes readable through instances too.
int BoxIndex(lua_State* L) {
    Box* box = TestBox(L, 1);
    if (!box) return 0;
    int found = FindMember(L, box, "m", "g", 2);
    if (found == 2) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
    }
    return found ? 1 : 0;
}

int BoxNewIndex(lua_State* L) {
    Box* box = TestBox(L, 1);
    if (!box) return 0;
    // Only setters are searched, so methods and read-only properties cannot be assigned through an
    // instance. Unlike a read, an unknown name raises an error.
    if (!FindMember(L, box, "s", nullptr, 2))
        return luaL_error(L, "no writable member %s of %s", lua_tostring(L, 2) ? lua_tostring(L, 2) : "?",
                          box->cls.c_str());
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 3);
    lua_call(L, 2, 0);
    return 0;
}

// Static members of a class table; the class name stays on the stack while it is used.
int StaticIndex(lua_State* L) {
    // Install stores "__name" in the class table itself, so this read does not come back into
    // StaticIndex. Lua calls this handler only for keys the table lacks, and base classes are not
    // searched.
    lua_getfield(L, 1, "__name");
    const char* cls = lua_tostring(L, -1);
    LookUp(L, cls ? cls : "", "sg", 2);
    if (lua_isnil(L, -1)) return 1;
    lua_call(L, 0, 1);
    return 1;
}

int StaticNewIndex(lua_State* L) {
    lua_getfield(L, 1, "__name");
    const char* cls = lua_tostring(L, -1);
    LookUp(L, cls ? cls : "", "ss", 2);
    if (lua_isnil(L, -1)) {
        // Dropping the nil and the class name leaves table, key and value, just what rawset needs.
        // The script's value becomes a plain field of the class table, and the raw write avoids
        // calling this handler again.
        lua_pop(L, 2);
        lua_rawset(L, 1);
        return 0;
    }
    lua_pushvalue(L, 3);
    lua_call(L, 1, 0);
    return 0;
}

Box* NewBox(lua_State* L) {
    void* mem = lua_newuserdatauv(L, sizeof(Box), 0);
    // Constructed before the metatable is attached, so __gc can never meet an unbuilt Box. The
    // caller fills in the fields.
    Box* box = new (mem) Box();
    luaL_setmetatable(L, kBoxMeta);
    return box;
}

// Needs a non-null object. An unregistered type takes the name of a general engine class, so
// scripts can still reach the members bound to that class.
std::string ClassOfObject(const engine::LiveObject* obj) {
    std::string name = ClassName(typeid(*obj));
    if (!name.empty()) return name;
    if (dynamic_cast<const engine::SceneObject*>(obj)) return "GameObject";
    if (dynamic_cast<const engine::Component*>(obj)) return "Component";
    return "Object";
}

}  // namespace

namespace {
// Holds an error text between KeepError and RaiseKept. A Lua error may leave C++ frames without
// running destructors, so the text waits in plain storage that needs none.
thread_local char t_keptError[512];
}

// Texts longer than 511 characters are cut to fit, and null is kept as "?".
void KeepError(const char* what) { std::snprintf(t_keptError, sizeof t_keptError, "%s", what ? what : "?"); }

// Call this once no C++ object with a destructor is left in the calling frame, because lua_error
// does not return.
int RaiseKept(lua_State* L) {
    lua_pushstring(L, t_keptError);
    return lua_error(L);
}

Box* TestBox(lua_State* L, int idx) { return static_cast<Box*>(luaL_testudata(L, idx, kBoxMeta)); }

void PushLive(lua_State* L, engine::LiveObject* obj) {
    // Objects already being destroyed are given to scripts as nil, the same as null.
    if (!obj || obj->IsDestroying()) return lua_pushnil(L);
    Box* box = NewBox(L);
    box->live = engine::Ref<engine::LiveObject>(obj);
    box->cls = ClassOfObject(obj);
}

// The box shares ownership, so the value lives at least until Lua collects the box. The type is
// stored beside it because a void pointer no longer tells it.
void PushValueBox(lua_State* L, std::shared_ptr<void> value, std::type_index type) {
    Box* box = NewBox(L);
    box->value = std::move(value);
    box->type = type;
    box->cls = ClassName(type);
    if (box->cls.empty()) box->cls = "Object";
}

// Matches the exact type only, never a base, and gives an empty name for an unregistered one;
// callers choose their own fallback.
std::string ClassName(std::type_index type) {
    for (const LuaClass& c : LuaBindings::Classes())
        if (c.type == type) return c.name;
    return {};
}

bool IsClassTable(lua_State* L, int idx) {
    if (!lua_istable(L, idx)) return false;
    lua_pushliteral(L, "__name");
    // The pushed key moves a relative index down by one, so -1 has to become -2. The raw read
    // keeps a script's metatable from answering.
    bool named = lua_rawget(L, idx < 0 ? idx - 1 : idx) == LUA_TSTRING;
    lua_pop(L, 1);
    return named;
}

// Returns its upvalue, which Install sets to the class's m table, so a script gets the class table
// itself back.
int ClassInstance(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    return 1;
}

std::string TypeNameAt(lua_State* L, int idx) {
    if (Box* box = TestBox(L, idx)) return box->cls;
    return luaL_typename(L, idx);
}

// Reads one coordinate from a table by name, then by position: for "x" and 1, both {x = 3} and {3}
// give 3. A coordinate missing in both forms reads as 0, and only a non-table argument throws.
float FieldNumber(lua_State* L, int i, const char* key, int pos) {
    if (!lua_istable(L, i)) throw ArgError("argument " + std::to_string(i) + ": vector table expected");
    int abs = lua_absindex(L, i);
    lua_pushstring(L, key);
    lua_rawget(L, abs);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_rawgeti(L, abs, pos);
    }
    float v = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return v;
}

// Scripts receive a new table each time, so changing its fields does not alter the C++ vector.
// Vec3 works the same way.
void Value<engine::Vec2>::Push(lua_State* L, engine::Vec2 v) {
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, v.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, v.y);
    lua_setfield(L, -2, "y");
}

void Value<engine::Vec3>::Push(lua_State* L, engine::Vec3 v) {
    lua_createtable(L, 0, 3);
    lua_pushnumber(L, v.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, v.y);
    lua_setfield(L, -2, "y");
    lua_pushnumber(L, v.z);
    lua_setfield(L, -2, "z");
}

namespace {
std::shared_ptr<LuaEnv> EnvOf(lua_State* L) {
    LuaEnv* env = LuaEnv::From(L);
    // Handles need shared ownership to derive their weak pointer from, so an environment must
    // itself be held by a shared_ptr.
    return env ? env->shared_from_this() : nullptr;
}
}  // namespace

LuaFunction Value<LuaFunction>::Get(lua_State* L, int i) {
    if (lua_isnoneornil(L, i)) return {};
    if (!lua_isfunction(L, i)) throw ArgError("argument " + std::to_string(i) + ": function expected");
    // luaL_ref pops what it stores, so a copy is pushed to leave the argument in its place.
    lua_pushvalue(L, i);
    return LuaFunction(EnvOf(L), luaL_ref(L, LUA_REGISTRYINDEX));
}

void Value<LuaFunction>::Push(lua_State* L, const LuaFunction& f) {
    // A reference number means something only in its own registry; in another environment it could
    // pick an unrelated value, so such a handle is pushed as nil.
    if (!f || f.env().get() != LuaEnv::From(L)) return lua_pushnil(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, f.ref());
}

LuaTable Value<LuaTable>::Get(lua_State* L, int i) {
    if (lua_isnoneornil(L, i)) return {};
    if (!lua_istable(L, i)) throw ArgError("argument " + std::to_string(i) + ": table expected");
    lua_pushvalue(L, i);
    return LuaTable(EnvOf(L), luaL_ref(L, LUA_REGISTRYINDEX));
}

void Value<LuaTable>::Push(lua_State* L, const LuaTable& t) {
    // The same rule as for functions: an empty handle or one from another environment becomes nil.
    if (!t || t.env().get() != LuaEnv::From(L)) return lua_pushnil(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, t.ref());
}

namespace {
// Also what ends the copying of a table that contains itself: sixteen nested levels are copied and
// the next one reads as nil.
constexpr int kMaxCopyDepth = 16;

LuaAny ReadAny(lua_State* L, int i, int depth) {
    switch (lua_type(L, i)) {
        case LUA_TBOOLEAN:
            return LuaAny(LuaAny::Storage(lua_toboolean(L, i) != 0));
        case LUA_TNUMBER:
            // Lua's two number kinds stay apart, so 3 returns to Lua as an integer and 3.0 as a
            // float.
            if (lua_isinteger(L, i))
                return LuaAny(LuaAny::Storage(static_cast<int64_t>(lua_tointeger(L, i))));
            return LuaAny(LuaAny::Storage(static_cast<double>(lua_tonumber(L, i))));
        case LUA_TSTRING: {
            size_t len = 0;
            // Only real strings get here, so nothing is converted in place; converting a numeric
            // key would confuse lua_next in the table case. The explicit length keeps embedded
            // zero bytes.
            const char* s = lua_tolstring(L, i, &len);
            return LuaAny(LuaAny::Storage(std::string(s, len)));
        }
        case LUA_TUSERDATA:
            // Copies the Box out of Lua's memory, so the LuaAny stays usable after the userdata is
            // collected. The copy still refers to the same value or object.
            if (Box* box = TestBox(L, i)) return LuaAny(LuaAny::Storage(std::make_shared<Box>(*box)));
            return {};
        case LUA_TTABLE: {
            if (depth >= kMaxCopyDepth) return {};
            auto table = std::make_shared<LuaAny::Table>();
            int abs = lua_absindex(L, i);
            lua_pushnil(L);
            while (lua_next(L, abs)) {
                LuaAny key = ReadAny(L, -2, depth + 1);
                // An entry whose key cannot be copied, such as a function, is dropped. A value
                // that cannot be copied is kept as nil, which rawset in PushAny turns into an
                // absent field.
                if (!key.isNil()) table->emplace_back(std::move(key), ReadAny(L, -1, depth + 1));
                // Removes the value but leaves the key, which lua_next needs to find the following
                // entry.
                lua_pop(L, 1);
            }
            return LuaAny(LuaAny::Storage(std::shared_ptr<const LuaAny::Table>(std::move(table))));
        }
        default:
            return {};
    }
}

// Rebuilds the value in the given state, which need not be the one it was read from. A new
// alternative in LuaAny::Storage needs an overload in this visitor.
void PushAny(lua_State* L, const LuaAny& v) {
    struct Visitor {
        lua_State* L;
        void operator()(std::monostate) const { lua_pushnil(L); }
        void operator()(bool b) const { lua_pushboolean(L, b); }
        void operator()(int64_t n) const { lua_pushinteger(L, n); }
        void operator()(double n) const { lua_pushnumber(L, n); }
        void operator()(const std::string& s) const { lua_pushlstring(L, s.data(), s.size()); }
        void operator()(const std::shared_ptr<Box>& b) const {
            if (!b) return lua_pushnil(L);
            if (b->value) return PushValueBox(L, b->value, b->type);
            PushLive(L, b->live.get());
        }
        void operator()(const std::shared_ptr<const LuaAny::Table>& t) const {
            lua_createtable(L, 0, t ? static_cast<int>(t->size()) : 0);
            if (!t) return;
            for (const auto& [k, val] : *t) {
                PushAny(L, k);
                PushAny(L, val);
                lua_rawset(L, -3);
            }
        }
    };
    std::visit(Visitor{L}, v.storage());
}
}  // namespace

LuaAny Value<LuaAny>::Get(lua_State* L, int i) { return ReadAny(L, i, 0); }
void Value<LuaAny>::Push(lua_State* L, const LuaAny& v) { PushAny(L, v); }

RefHolder::~RefHolder() {
    // Runs when the last copy of a handle goes, so the registry slot is freed once. If the
    // environment is already gone, its registry went with it and nothing is left to free.
    if (auto e = env.lock()) e->Unref(ref);
}

}  // namespace luabind

// LuaAny

LuaAny LuaAny::Object(engine::LiveObject* obj) {
    if (!obj) return {};
    auto box = std::make_shared<luabind::Box>();
    box->live = engine::Ref<engine::LiveObject>(obj);
    // May be empty for an unregistered type. That does not affect pushing, because PushAny passes
    // the object to PushLive, which works out the name afresh.
    box->cls = luabind::ClassName(typeid(*obj));
    return LuaAny(Storage(std::move(box)));
}

double LuaAny::number() const {
    // Texts are not parsed, so "12" gives 0. Integers beyond 2^53 may lose their lowest digits
    // when widened.
    if (auto* i = std::get_if<int64_t>(&m_v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&m_v)) return *d;
    return 0;
}

std::string LuaAny::text() const {
    if (auto* s = std::get_if<std::string>(&m_v)) return *s;
    return {};
}

engine::LiveObject* LuaAny::object() const {
    // Value boxes are left out, since they hold no engine object.
    if (auto* b = std::get_if<std::shared_ptr<luabind::Box>>(&m_v); b && *b && !(*b)->value)
        return (*b)->live.get();
    return nullptr;
}

// LuaFunction and LuaTable

namespace {
std::shared_ptr<luabind::RefHolder> MakeHolder(const std::shared_ptr<LuaEnv>& env, int ref) {
    // luaL_ref returns a negative number for nil, so such references become an empty handle, just
    // like a missing environment.
    if (!env || ref <= 0) return nullptr;
    auto h = std::make_shared<luabind::RefHolder>();
    h->env = env;
    h->ref = ref;
    return h;
}

// Pushes the referenced value; null env when gone.
std::shared_ptr<LuaEnv> PushRef(const std::shared_ptr<luabind::RefHolder>& h) {
    if (!h) return nullptr;
    // The returned pointer keeps the environment open for the whole call, even if the script being
    // called replaces the shared one. When it is null, nothing was pushed.
    auto env = h->env.lock();
    if (env) env->Push(h->ref);
    return env;
}

// Each read of an argument makes a new reference, so one function can have several numbers; the
// values themselves are compared, without metamethods. Two empty handles are equal, and handles
// from different environments are not.
bool RawEqual(const std::shared_ptr<luabind::RefHolder>& a, const std::shared_ptr<luabind::RefHolder>& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    auto ea = a->env.lock();
    auto eb = b->env.lock();
    if (!ea || ea != eb) return false;
    lua_State* L = ea->state();
    ea->Push(a->ref);
    ea->Push(b->ref);
    bool same = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    return same;
}
}  // namespace

LuaFunction::LuaFunction(const std::shared_ptr<LuaEnv>& env, int ref) : m_ref(MakeHolder(env, ref)) {}
bool LuaFunction::operator==(const LuaFunction& o) const { return RawEqual(m_ref, o.m_ref); }
std::shared_ptr<LuaEnv> LuaFunction::env() const { return m_ref ? m_ref->env.lock() : nullptr; }
int LuaFunction::ref() const { return m_ref ? m_ref->ref : 0; }

LuaFunction LuaFunction::TakeField(const std::shared_ptr<LuaEnv>& env, const char* name) {
    lua_State* L = env->state();
    // Expects the table on top of the stack, as ReadFunction leaves it.
    env->PGetField(name);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return {};
    }
    return LuaFunction(env, env->Ref());
}

bool LuaFunction::Call(std::string_view what) const {
    auto env = PushRef(m_ref);
    // False covers both an empty or expired handle and a call that PCall reports as failed.
    return env && env->PCall(0, 0, what);
}

bool LuaFunction::Call(std::string_view what, const LuaAny& a) const {
    auto env = PushRef(m_ref);
    if (!env) return false;
    luabind::Value<LuaAny>::Push(env->state(), a);
    return env->PCall(1, 0, what);
}

bool LuaFunction::Call(std::string_view what, const LuaAny& a, const LuaAny& b) const {
    auto env = PushRef(m_ref);
    if (!env) return false;
    luabind::Value<LuaAny>::Push(env->state(), a);
    luabind::Value<LuaAny>::Push(env->state(), b);
    return env->PCall(2, 0, what);
}

LuaTable::LuaTable(const std::shared_ptr<LuaEnv>& env, int ref) : m_ref(MakeHolder(env, ref)) {}
bool LuaTable::operator==(const LuaTable& o) const { return RawEqual(m_ref, o.m_ref); }
std::shared_ptr<LuaEnv> LuaTable::env() const { return m_ref ? m_ref->env.lock() : nullptr; }
int LuaTable::ref() const { return m_ref ? m_ref->ref : 0; }

namespace {
// (table, name, a, b): table.name(table, a, b), inside the protected call.
int CallMethodThunk(lua_State* L) {
    lua_pushvalue(L, 2);
    // Respects metatables, so inherited functions are found too. That can raise an error, which is
    // why the look-up happens here under PCall and not in CallMethod.
    lua_gettable(L, 1);
    if (!lua_isfunction(L, -1)) return luaL_error(L, "no such function %s", lua_tostring(L, 2));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 3);
    lua_pushvalue(L, 4);
    // Three arguments, with the table first, as table:name(a, b) would pass them.
    lua_call(L, 3, 0);
    return 0;
}
}  // namespace

bool LuaTable::CallMethod(const std::string& name, const LuaAny& a, const LuaAny& b) const {
    if (!m_ref) return false;
    auto env = m_ref->env.lock();
    if (!env) return false;
    lua_State* L = env->state();
    // The thunk goes first, then its four arguments in the order it reads them: table, name, a, b.
    lua_pushcfunction(L, CallMethodThunk);
    env->Push(m_ref->ref);
    lua_pushlstring(L, name.data(), name.size());
    luabind::Value<LuaAny>::Push(L, a);
    luabind::Value<LuaAny>::Push(L, b);
    return env->PCall(4, 0, name);
}

// Registry installation

namespace LuaBindings {

void Install(lua_State* L) {
    luaL_newmetatable(L, luabind::kBoxMeta);
    const luaL_Reg meta[] = {{"__gc", luabind::BoxGc},
                             {"__eq", luabind::BoxEq},
                             {"__tostring", luabind::BoxToString},
                             {"__index", luabind::BoxIndex},
                             {"__newindex", luabind::BoxNewIndex},
                             {nullptr, nullptr}};
    luaL_setfuncs(L, meta, 0);
    // With this field set, getmetatable gives scripts the text instead of the table, so they do
    // not get hold of __gc and run it on a box still in use.
    lua_pushliteral(L, "locked");
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);

    lua_newtable(L);  // classes
    // One reference goes to the registry, where the look-ups find it; the other stays on the stack
    // as the working table until the end.
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, "kv.classes");
    // Leaves the class's entry on top of the stack, making it when absent. A binding whose class
    // is not listed in Classes() therefore still gets an entry, and the caller pops it.
    auto classEntry = [L](const char* cls) {
        // classes table at -1
        if (lua_getfield(L, -1, cls) == LUA_TTABLE) return;
        lua_pop(L, 1);
        lua_newtable(L);
        for (const char* part : {"g", "s", "sg", "ss"}) {
            lua_newtable(L);
            lua_setfield(L, -2, part);
        }
        // the methods table doubles as the global class table
        lua_newtable(L);
        lua_pushstring(L, cls);
        lua_setfield(L, -2, "__name");
        lua_pushvalue(L, -1);
        lua_setglobal(L, cls);
        lua_setfield(L, -2, "m");
        lua_pushvalue(L, -1);
        lua_setfield(L, -3, cls);
    };
    for (const LuaClass& c : Classes()) {
        classEntry(c.name);
        // Only the name is stored and BaseOf resolves it at look-up time, so a base may be listed
        // after its derived classes.
        if (c.base && *c.base) {
            lua_pushstring(L, c.base);
            lua_setfield(L, -2, "base");
        }
        lua_pop(L, 1);
    }
    for (const LuaBinding& b : All()) {
        classEntry(b.cls);
        const char* part = "m";
        switch (b.kind) {
            case LuaMember::Function:
                part = "m";
                break;
            case LuaMember::Getter:
                part = "g";
                break;
            case LuaMember::Setter:
                part = "s";
                break;
            case LuaMember::StaticGetter:
                part = "sg";
                break;
            case LuaMember::StaticSetter:
                part = "ss";
                break;
        }
        lua_getfield(L, -1, part);
        lua_pushstring(L, b.name);
        if (b.fn == &luabind::ClassInstance) {
            // The stack is entry, part, name, so -3 is the entry. Its m table becomes the
            // closure's upvalue, which ClassInstance returns.
            lua_getfield(L, -3, "m");
            lua_pushcclosure(L, b.fn, 1);
        } else {
            lua_pushcfunction(L, b.fn);
        }
        // Raw: the class table may already carry the static-member metatable.
        lua_rawset(L, -3);
        lua_pop(L, 1);
        if (b.kind == LuaMember::StaticGetter || b.kind == LuaMember::StaticSetter) {
            lua_getfield(L, -1, "m");
            // The first static accessor of a class attaches the metatable and later ones find it.
            // lua_getmetatable pushes nothing when there is none, so only the other branch has
            // something to pop.
            if (!lua_getmetatable(L, -1)) {
                lua_newtable(L);
                lua_pushcfunction(L, luabind::StaticIndex);
                lua_setfield(L, -2, "__index");
                lua_pushcfunction(L, luabind::StaticNewIndex);
                lua_setfield(L, -2, "__newindex");
                lua_setmetatable(L, -2);
            } else {
                lua_pop(L, 1);
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    // Drops the working reference and leaves the stack as it was on entry; the registry keeps the
    // table alive.
    lua_pop(L, 1);
}

}  // namespace LuaBindings
