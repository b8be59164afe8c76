-- A figure's script hears its clips start and end through the dispatcher its template carries, and
-- runs its set-up a second time with a dispatcher of its own.
function start()
    local go = self.gameObject
    local name = go.name
    local dispatcher = go:GetComponent("ClipEventDispatcher")
    dispatcher.OnAnimationStart = function(clip) print(name .. " start " .. clip) end
    dispatcher.OnAnimationComplete = function(clip) print(name .. " complete " .. clip) end
    go:AddComponent("ClipEventDispatcher")
    for _, clip in ipairs(dispatcher.animator.clips) do
        print(name .. " " .. clip.name
              .. " start=" .. tostring(ClipEventDispatcher.IsAnimationClipContainsEvent(clip, "AnimationStartHandler"))
              .. " complete=" .. tostring(ClipEventDispatcher.IsAnimationClipContainsEvent(clip, "AnimationCompleteHandler"))
              .. " hit=" .. tostring(ClipEventDispatcher.IsAnimationClipContainsEvent(clip, "Hit")))
    end
    print(name .. " none=" .. tostring(ClipEventDispatcher.IsAnimationClipContainsEvent(nil, "AnimationStartHandler")))
end
