#pragma once
// The short message that slides in and fades away. For now it only records what it was asked to show;
// the popup itself comes with the feedback popups.
#include <string>

namespace engine {
class SceneObject;
}

class Toast {
public:
    // Shows text; returns the toast's object (none yet), which callers ignore.
    static engine::SceneObject* ShowToast(const std::string& text);

    // The last text shown and how many toasts were shown this run (tests read them).
    static const std::string& LastText();
    static int ShownCount();
};
