#pragma once
// --walk FILE: once the home hub has started, taps the object paths of FILE (one a line; blank lines
// and lines starting with "#" skipped) in order, each as soon as it is on screen, active, the top of
// what a touch at its centre hits and still there for 0.3 s. Prints "walk: tap PATH" for each tap once its
// click has reached the object (a tap whose release something else took, a loading panel come up in
// between, is tapped again) and "popup: NAME" for every popup that opens (scenes print through PrintScenes).
// After the last tap it lets the screen settle and quits with status 0; a path not tappable within 10 s (time
// spent waiting on a reply or while the screen still changes not counted, 120 s at most in all) is named
// ("walk: not found: PATH") and the run ends with status 1, as it does when the hub is not reached within 120
// s of the start ("walk: the home hub was not reached within 120 s"). A line "text PATH" taps nothing: once
// the object is shown it prints "walk: text PATH = TEXT", the text of the object or the first text below it.
// A line "drag PATH DX" presses the shown object's centre, moves DX screen pixels sideways over a few frames
// and releases ("walk: drag
// ..."); a drag line without a path and a finite number (at most 100000 either way) refuses the whole file,
// naming the line. Lines and texts are echoed with control characters and bytes that are no UTF-8 as \xNN. A
// line "PATH = TEXT" types TEXT into the input field at PATH once it is tappable ("walk: type PATH = TEXT").
// A world object (outside every canvas, with a 2D collider) is pressed at its collider's centre through the
// main camera once that collider is the nearest there and no clickable UI covers it. In a build with the
// developer tools, a line "scene NAME" loads the scene of that name at once ("walk: scene NAME"), for the
// scenes no screen opens; elsewhere it is an object path like any other. A line "check NAME" taps nothing:
// with
// --screenshots or --layout-check it takes a picture and a layout check named NAME of the screen once it
// has settled, as when a popup opens ("walk: check NAME"), for a panel that opens no popup. With
// --layout-check, each step (and the end) waits until the checks due have run, so each checks the screen
// the steps before it reached.
#include <optional>
#include <string>
#include <vector>

namespace kestrow {

// The paths of a walk file; nullopt (why set) when it cannot be read or names nothing.
std::optional<std::vector<std::string>> ReadWalkFile(const std::string& file, std::string& why);
void StartWalk(std::vector<std::string> paths);
// The status the program ends with: 1 once a walk failed, else 0.
int WalkStatus();

}  // namespace kestrow
