#pragma once
// Asks the server once per session for the player's avatar frames (action 134) and keeps the answer in
// GameContext: the current frame and the frames owned.
#include <cstdint>
#include <vector>

#include "frame/base/MonoEventHandler.h"

class AvatarFrameSendRequest : public MonoEventHandler {
public:
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    // Reply 134: the first number is the current frame; the later ones are owned frames, kept only when
    // the frame table has a frame of that id (a bare row-count test let negative and unknown ids in).
    // One number or none: frame 0, owned [0].
    static void ApplyFrameList(const std::vector<int64_t>& numbers);
};
