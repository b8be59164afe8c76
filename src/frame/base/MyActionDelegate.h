#pragma once
// Job types of the timers and delayed calls.
#include <functional>

class MyActionDelegate {
public:
    using MyAction = std::function<void()>;
    // The forms with arguments (one to three of any types in the screens that use them).
    template <typename... Args>
    using MyActionOf = std::function<void(Args...)>;
};
