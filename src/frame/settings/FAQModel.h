#pragma once
// The help and FAQ topics of the settings window, filled from the static tables at start-up.
#include <string>
#include <vector>

class HelpModel {
public:
    std::string header;
    std::string content;
};

class FAQModel {
public:
    class QuestModel {
    public:
        std::string question;
        std::string anwser;
    };

    std::string header;
    std::vector<QuestModel> listQuest;
};
