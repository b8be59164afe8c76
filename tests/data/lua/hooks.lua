-- Hook order and what the script table sees.
print("top: self=" .. tostring(self ~= nil) .. " button=" .. tostring(button ~= nil))
topLevelName = "kept in the script table"

function awake() print("hook: awake") end
function start() print("hook: start") end
local updates = 0
function update()
    updates = updates + 1
    if updates <= 2 then print("hook: update " .. updates) end
end
function ondestroy() print("hook: ondestroy") end
context = { name = "hooks" }
