function start()
    error("broken on purpose")
end
