#pragma once
// The client's unattended run: prints each scene it enters and, when asked, logs in as a guest (or
// through the publisher SDK) and enters the preselected server by itself, as a player would press the
// buttons.
namespace kestrow {

// Prints "scene: NAME" to stdout for every scene load from now on.
void PrintScenes();
// Makes the driver object that presses the guest login (publisher: the publisher login) and the server
// box's enter button, each once the box takes touches and has been in sight for a second (at once at a
// quick start, StartupPace).
void StartAutoLogin(bool publisher = false);

}  // namespace kestrow
