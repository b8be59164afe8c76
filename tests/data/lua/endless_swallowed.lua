-- Tries to swallow the stop with pcall in a loop.
function start()
    while true do
        pcall(function() while true do end end)
    end
end
