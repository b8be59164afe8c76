-- A named environment: top-level code runs before luaPassingData exists.
print("env top: luaPassingData=" .. tostring(luaPassingData))
function MainStart()
    print("env start: name=" .. luaPassingData.m_LuaEnvName .. " param=" .. tostring(luaPassingData.m_LuaParam))
end
local frames = 0
function MainUpdate()
    frames = frames + 1
    if frames == 1 then print("env update") end
end
function MainOnDestroy() print("env destroy") end
