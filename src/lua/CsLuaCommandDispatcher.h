#pragma once
// Commands from the client to scripts (and between scripts): handlers in subscription order, called
// synchronously on the calling thread.
#include <memory>
#include <vector>

#include "lua/LuaAny.h"
#include "lua/LuaFunction.h"

enum class MyCommandType { BATTLE_WAIT_TUTORIAL = 1, BATTLE_RESUME_FROM_TUTORIAL = 2 };

class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
    virtual void ProcessCommand(int commandId, const LuaAny& data) = 0;
    // Whether other stands for the same handler (a script table is the same table).
    virtual bool SameAs(const ICommandHandler& other) const { return this == &other; }
};

// A script table standing for a handler: its "ProcessCommand"(table, id, data) is called.
class LuaCommandHandler : public ICommandHandler {
public:
    explicit LuaCommandHandler(LuaTable table) : m_Table(std::move(table)) {}
    void ProcessCommand(int commandId, const LuaAny& data) override;
    bool SameAs(const ICommandHandler& other) const override;

private:
    LuaTable m_Table;
};

class CsLuaCommandDispatcher {
public:
    static CsLuaCommandDispatcher& Instance();
    static void ResetInstance();

    void SubscribeHandler(std::shared_ptr<ICommandHandler> handler);
    void UnsubscribeHandler(const std::shared_ptr<ICommandHandler>& handler);
    void ClearHandler();
    // Every listed handler in order; a handler that (un)subscribes meanwhile changes the next dispatch.
    void DispatchCommand(int commandId, const LuaAny& data = {});
    void RequestBattleWaitForTutorialFinish();
    void RequestResumeBattleFromTutorial();

    // Script-facing forms (a table for a handler).
    void SubscribeLuaHandler(LuaTable table);
    void UnsubscribeLuaHandler(LuaTable table);

    size_t count() const { return m_ListHandler.size(); }

private:
    std::vector<std::shared_ptr<ICommandHandler>> m_ListHandler;
};
