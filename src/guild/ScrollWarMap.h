#pragma once
// The paged two-side guild-war map. This form carries only the remembered view the guild home resets.
class ScrollWarMap {
public:
    static float LastYScroll;
    static bool LastNavigateWardSideAlly;
};
