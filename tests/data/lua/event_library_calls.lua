-- The event library through the bindings.
function start()
    print("goto=" .. LibEvent.ConvertStringToArrayObject("goto:event: 12 ")[1])
    print("goto bad=" .. #LibEvent.ConvertStringToArrayObject("goto:event:x"))
    print("split=" .. table.concat(LibEvent.SplitStringByKey("a;b,c", ","), "|"))
    local c = LibEvent.CreateNewColor(255, 128, 0, 255)
    print(string.format("color=%.5f,%.5f,%.5f,%.5f", c.r, c.g, c.b, c.a))
    local v = LibEvent.CreateNewVector3(1, 2, 3)
    print("vector=" .. v.x .. "," .. v.y .. "," .. v.z)
    print("url=" .. LibEvent.ConvertUrlAllEvents("/e/{eventId}/{times}", "7", "a&b", "", "", "", ""))
    print("snow=" .. LibEvent.CovertUrlForSnowFlake("/s/{heroIds}", {5, 9, 12}))
    print("null=" .. tostring(LibEvent.CheckNullString(nil)) .. "," .. tostring(LibEvent.CheckNullString("x")))
    print("bm=" .. tostring(LibEvent.ConverJsonArrayToBonusModel(LibEvent.ConvertStringToJsonArray("[]")) ~= nil))
    local lib = GameObject.New("Lib"):AddComponent("LibEvent")
    lib:ResquestBuyTurn(2, "/turn/{times}", 5)
    LibEvent.stringClipBoardKhoiLoiOnlyXmasSnowFlake = "kept"
    print("clip=" .. LibEvent.stringClipBoardKhoiLoiOnlyXmasSnowFlake)
    LibEvent.BuyPack(0, "x", 5, function() print("paid") end)
end
