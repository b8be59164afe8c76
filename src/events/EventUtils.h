#pragma once
// Shared helpers of the event screens. This form holds what the frame needs: the event host's scene.
#include <string>

class EventUtils {
public:
    // The newer event host's scene name.
    static std::string GetNameSceneEvent() { return "KvEventSCene"; }
};
