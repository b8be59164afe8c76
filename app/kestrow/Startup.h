#pragma once
// What the client program sets up before its first frame.
#include <string>

namespace kestrow {

struct StartOptions {
    std::string server;       // game-server base URL; empty keeps the stored setting
    std::string data;         // built-in content folder; empty keeps the default
    std::string sdkScript;    // the desktop publisher SDK's script of answers; empty keeps the setting
    bool quickStart = false;  // the start-up road's waits for the player's eyes last a frame (tests)
};

// Logged at a quick start, so a run's log tells which road it took.
inline constexpr const char* kQuickStartLine =
    "quick start: the start-up road's waits for the eyes last a frame";

void StartClient(const StartOptions& options);

}  // namespace kestrow
