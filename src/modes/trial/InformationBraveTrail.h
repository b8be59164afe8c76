#pragma once
// What a blessing's explanation popup shows.
#include <string>

class InformationBraveTrail {
public:
    std::string title;
    std::string desc1;
    std::string desc2;
    std::string urlSkeleton;
    std::string nameAni;
    int turn = 0;
    std::string nameAtlas;
    std::string nameImage;
};
