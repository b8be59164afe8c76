#pragma once
// Asks, once per visit of the world map, for the red-dot states of the map's features and sets the
// client red dots (event-raid villages, sealed land, celestial island) from the answers.
#include "frame/base/MonoEventHandler.h"

class WorldSceneNotifyHandler : public MonoEventHandler {
public:
    // More minutes than this since the last island visit light its red dot.
    static constexpr int kIslandMinutes = 240;

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void RequestNotification();
};
