#pragma once
// The program's drawing flags: --screenshots DIR writes a PNG of the screen each time a scene or a
// popup opens; --window shows the screen in a window and takes its mouse and keyboard; --layout-check
// FILE runs the layout check (render/LayoutCheck.h) at those same moments, once what opened has settled,
// and appends its findings to FILE (it draws, so texts are measured in the font they are drawn in).
// Without any of them nothing is drawn.
#include <string>

namespace kestrow {

struct DrawingOptions {
    std::string screenshots;  // folder; empty: none
    bool window = false;
    std::string layoutCheck;  // file; empty: no check
};

// Takes argv[i] (and its value, advancing i) when it is a drawing flag; false otherwise, or when a
// value is missing.
bool ParseDrawingFlag(int argc, char** argv, int& i, DrawingOptions& options);
const char* DrawingUsage();
// Empty when the paths given can be written: --screenshots a folder (made when missing), --layout-check a
// regular file or a new one in an existing folder; otherwise the refusal, naming the flag.
std::string CheckDrawingPaths(const DrawingOptions& options);
// Attaches the renderer, the recorder and the window as asked; false (logged) when one fails.
bool StartDrawing(const DrawingOptions& options);
// False when a picture or a check's findings could not be written (each failure was logged).
bool StopDrawing();
// A layout check is due or waits for the screen to settle (a walk holds its next step until it ran).
bool LayoutCheckPending();
// Asks for a picture and a layout check of the screen as it stands once settled, named name, as for a
// popup that opened (a walk's "check NAME" line: a panel that slides in opens no popup).
void AskForCheck(std::string name);
// Asks for a layout check (no picture) of the screen a walk's step reached, once settled.
void AskForStepCheck(std::string step);

}  // namespace kestrow
