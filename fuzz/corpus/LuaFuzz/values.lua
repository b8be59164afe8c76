local t = Fuzz.Split("x", 3)
local e = Fuzz.Echo({1, "two", true, nil, 4.5})
for i, v in ipairs(t) do e[i] = v .. tostring(i) end
return #t, e, string.rep("ab", 10), math.floor(7 / 2)
