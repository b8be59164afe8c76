#pragma once
// Tutorial steps. A plain step carries only its action id, which names a control or an action that
// only the scene knows; the kinds below are the steps the scene base handles itself.
#include <string>
#include <vector>

class TutorialAction {
public:
    static constexpr int ACT_NONE = 0;
    static constexpr int ACT_NPC_SAY = 1;
    static constexpr int ACT_NEXT_TUTORIAL = 3;
    static constexpr int ACT_LOAD_SCENE = 4;
    static constexpr int ACT_RUN_TUT_IF_SCENE = 5;

    explicit TutorialAction(int actionId = ACT_NONE) : m_ActionID(actionId) {}
    virtual ~TutorialAction() = default;

    int m_ActionID;
};

// The helper says the texts one after another in the speech box.
class TutorialActionNPCSay : public TutorialAction {
public:
    static constexpr int HELPER_NPC_1 = 1;

    explicit TutorialActionNPCSay(std::vector<std::string> texts, int helperId = HELPER_NPC_1)
        : TutorialAction(ACT_NPC_SAY), m_LstText(std::move(texts)), m_HelperId(helperId) {}
    bool IsEmptyText() const { return m_LstText.empty(); }

    std::vector<std::string> m_LstText;
    int m_HelperId;
};

// Makes tutorial m_NextTutorial current and starts it.
class TutorialNext : public TutorialAction {
public:
    explicit TutorialNext(int nextTutorial)
        : TutorialAction(ACT_NEXT_TUTORIAL), m_NextTutorial(nextTutorial) {}
    int m_NextTutorial;
};

// Loads m_Scene unless it is the active scene already.
class TutorialLoadScene : public TutorialAction {
public:
    explicit TutorialLoadScene(std::string scene)
        : TutorialAction(ACT_LOAD_SCENE), m_Scene(std::move(scene)) {}
    std::string m_Scene;
};

// Done once scene m_Scene asks for it.
class TutorialRunTutIfScene : public TutorialAction {
public:
    explicit TutorialRunTutIfScene(std::string scene)
        : TutorialAction(ACT_RUN_TUT_IF_SCENE), m_Scene(std::move(scene)) {}
    std::string m_Scene;
};
