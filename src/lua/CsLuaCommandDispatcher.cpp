/*
 * Keeps a list of command handlers and passes each command to them in turn. Native handlers and
 * script tables share the list: the Lua forms wrap a table in a LuaCommandHandler and then take
 * the same path as native ones. Identity goes through SameAs rather than pointers, both for
 * refusing duplicates and for finding the handler to remove. The one instance is made on first use
 * and dropped by a shutdown hook.
 */
#include "lua/CsLuaCommandDispatcher.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Shutdown.h"

void LuaCommandHandler::ProcessCommand(int commandId, const LuaAny& data) {
    // The id is widened to int64_t to pick the integer alternative of the variant.
    m_Table.CallMethod("ProcessCommand", LuaAny(LuaAny::Storage(static_cast<int64_t>(commandId))), data);
}

bool LuaCommandHandler::SameAs(const ICommandHandler& other) const {
    // The cast gives null for a handler of another kind, which then never equals a script table.
    auto* o = dynamic_cast<const LuaCommandHandler*>(&other);
    return o && o->m_Table == m_Table;
}

namespace {
std::unique_ptr<CsLuaCommandDispatcher>& Slot() {
    static std::unique_ptr<CsLuaCommandDispatcher> instance;
    // A static initializer runs once, so the hook is registered a single time even when the
    // instance is reset and made again.
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { CsLuaCommandDispatcher::ResetInstance(); });
        return true;
    }();
    (void)registered;
    return instance;
}
}  // namespace

CsLuaCommandDispatcher& CsLuaCommandDispatcher::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<CsLuaCommandDispatcher>();
    return *slot;
}

void CsLuaCommandDispatcher::ResetInstance() { Slot().reset(); }

void CsLuaCommandDispatcher::SubscribeHandler(std::shared_ptr<ICommandHandler> handler) {
    if (!handler) {
        engine::Debug::LogError("--- ERROR: Null handler");
        return;
    }
    for (const auto& h : m_ListHandler) {
        if (h->SameAs(*handler)) {
            engine::Debug::LogError("--- ERROR: Can not sub!!!!!");
            return;
        }
    }
    m_ListHandler.push_back(std::move(handler));
}

void CsLuaCommandDispatcher::UnsubscribeHandler(const std::shared_ptr<ICommandHandler>& handler) {
    if (!handler) {
        engine::Debug::LogError("--- ERROR: Null handler");
        return;
    }
    auto it = std::find_if(m_ListHandler.begin(), m_ListHandler.end(),
                           [&](const auto& h) { return h->SameAs(*handler); });
    if (it == m_ListHandler.end()) {
        engine::Debug::LogError("--- ERROR: Handler not enlisted!");
        return;
    }
    m_ListHandler.erase(it);
}

void CsLuaCommandDispatcher::ClearHandler() { m_ListHandler.clear(); }

// The copied shared_ptrs also keep a handler alive when it is removed during its own call.
void CsLuaCommandDispatcher::DispatchCommand(int commandId, const LuaAny& data) {
    // A copy: handlers may subscribe or unsubscribe while being called.
    auto handlers = m_ListHandler;
    for (const auto& h : handlers) h->ProcessCommand(commandId, data);
}

void CsLuaCommandDispatcher::RequestBattleWaitForTutorialFinish() {
    DispatchCommand(static_cast<int>(MyCommandType::BATTLE_WAIT_TUTORIAL));
}

void CsLuaCommandDispatcher::RequestResumeBattleFromTutorial() {
    DispatchCommand(static_cast<int>(MyCommandType::BATTLE_RESUME_FROM_TUTORIAL));
}

void CsLuaCommandDispatcher::SubscribeLuaHandler(LuaTable table) {
    SubscribeHandler(table ? std::make_shared<LuaCommandHandler>(std::move(table)) : nullptr);
}

void CsLuaCommandDispatcher::UnsubscribeLuaHandler(LuaTable table) {
    // The wrapper made here is a new object; it matches the listed one because SameAs compares the
    // tables.
    UnsubscribeHandler(table ? std::make_shared<LuaCommandHandler>(std::move(table)) : nullptr);
}
