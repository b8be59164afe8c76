#pragma once
// The newer event host scene. This form holds only the tab it resumes on.

class KvEventScene {
public:
    static constexpr int TAB_EVENT_WEEK = 0;
    static constexpr int TAB_EVENT_MONTH = 1;
    static constexpr int TAB_EVENT_COOL = 2;

    static int ResumeTabId;
};
