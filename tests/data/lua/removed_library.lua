-- Each of these is gone from the sandbox.
function start()
    print("sandbox: io=" .. tostring(io) .. " dofile=" .. tostring(dofile) .. " loadfile=" .. tostring(loadfile)
          .. " package=" .. tostring(package) .. " require=" .. tostring(require) .. " debug=" .. tostring(debug)
          .. " os.execute=" .. tostring(os.execute) .. " os.time=" .. type(os.time))
    os.execute("echo never")
end
