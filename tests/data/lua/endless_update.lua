-- Never returns from update: the host must stop it and keep the frame going.
function update()
    while true do end
end
