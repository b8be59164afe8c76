#pragma once
// A Lua value the client keeps or hands to another Lua state: nil, a boolean, a number, a text, a host
// object, or a table copied by value (functions and threads read as nil). Commands and the parameter
// of a named environment travel in this form.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class LiveObject;
}
namespace luabind {
struct Box;
}

class LuaAny {
public:
    using Table = std::vector<std::pair<LuaAny, LuaAny>>;
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string,
                                 std::shared_ptr<luabind::Box>, std::shared_ptr<const Table>>;

    LuaAny() = default;
    explicit LuaAny(Storage v) : m_v(std::move(v)) {}
    static LuaAny Object(engine::LiveObject* obj);
    static LuaAny Text(std::string text) {
        return LuaAny(Storage(std::in_place_type<std::string>, std::move(text)));
    }
    static LuaAny Integer(int64_t n) { return LuaAny(Storage(std::in_place_type<int64_t>, n)); }
    static LuaAny MakeTable(Table table) {
        return LuaAny(Storage(std::in_place_type<std::shared_ptr<const Table>>,
                              std::make_shared<const Table>(std::move(table))));
    }

    bool isNil() const { return std::holds_alternative<std::monostate>(m_v); }
    const Storage& storage() const { return m_v; }
    // The number (integers widened), or 0.
    double number() const;
    // The text, or empty.
    std::string text() const;
    // The host object (null when it is none or gone).
    engine::LiveObject* object() const;

private:
    Storage m_v;
};
