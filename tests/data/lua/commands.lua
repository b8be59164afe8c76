-- A table handler for commands, and one that adds another handler while being called.
local handler = {}
function handler:ProcessCommand(id, data)
    print("command " .. id .. " data=" .. tostring(data) .. " self ok=" .. tostring(self == handler))
end
local late = {}
function late:ProcessCommand(id) print("late " .. id) end
local adder = {}
function adder:ProcessCommand(id)
    print("adder " .. id)
    CsLuaCommandDispatcher.SubscribeHandler(late)
end
local broken = {}
function start()
    local d = CsLuaCommandDispatcher.Instance()
    d:SubscribeHandler(handler)
    d:SubscribeHandler(handler)          -- logged, not added twice
    d:SubscribeHandler(adder)
    d:SubscribeHandler(broken)           -- no ProcessCommand
    d:UnsubscribeHandler({})             -- logged
end
