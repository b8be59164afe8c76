local ok, err = pcall(function() error({code = 1}) end)
GameObject.SetActive(nil, true)
setmetatable({}, {__gc = function() GameObject.New("late") end})
os.exit(1)
