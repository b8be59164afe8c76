#pragma once
// The pace of the start-up road's waits that are there only for the player's eyes: the splash, the login
// scene's touch blocker and first steps, the pause after each downloaded bundle, the initial load's
// steps and its leave. A quick start (the client's --quick-start, for tests) makes each of them last one
// frame, so the road keeps its order and every request; waits on progress (the tables parsed, the
// answers in) are not paced here. Every engine shutdown puts back the player's pace.
namespace StartupPace {

void SetQuick(bool quick);
bool IsQuick();
// seconds at the player's pace; 0 at a quick start (a routine's wait or a timer of 0 s ends the next
// frame).
float Seconds(float seconds);

}  // namespace StartupPace
