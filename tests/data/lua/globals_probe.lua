-- Run in the shared environment next to hooks.lua: the other script's top-level names stay in its table.
function awake()
    print("probe: topLevelName=" .. tostring(rawget(_G, "topLevelName")))
    print("probe: string lib visible=" .. tostring(string ~= nil and string.format ~= nil))
end
