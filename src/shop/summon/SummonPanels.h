#pragma once
// The summon scene's panels: the basic and heroic panels (a free draw while their countdown is 0, a
// scroll draw while it runs, and a ten draw) and the friendship panel, which no scene places.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class TextCountdown;

class PanelBasicSummon : public engine::Behaviour {
public:
    void Awake() override;
    // Below 1 the free button shows; otherwise the scroll button and the countdown from c seconds.
    void SetBasicSummonData(int countDownTime);

    void ButtonSummon1FreeClick();    // type 1
    void ButtonSummon1ScrollClick();  // type 2
    void ButtonSummon10Click();       // type 3

    engine::Ref<engine::SceneObject> m_GoButton1Scroll;
    engine::Ref<engine::SceneObject> m_GoButton1Free;
    engine::Ref<engine::SceneObject> m_GoButton10Scroll;
    engine::Ref<TextCountdown> m_TextCountDown;
    engine::Ref<engine::SceneObject> m_GroupCountDown;

protected:
    void ShowCountdown(int countDownTime);
    bool m_HasData = false;
};

class PanelHeroicSummon : public PanelBasicSummon {
public:
    struct DataButtonScroll {
        engine::Ref<engine::Image> m_Icon;
        engine::Ref<engine::Text> m_TextData;
        engine::Ref<engine::Image> m_IconGem;
    };
    static constexpr int kScrollsForTen = 10;

    void SetHeroicSummonData(int countDownTime) { ShowCountdown(countDownTime); }
    // Keeps the gem prices and dresses the two buttons from the heroic scroll count.
    void SetDataHeroSummon(int gem1Scroll, int gem10Scroll);

    void ButtonSummon1FreeClick();     // type 4
    void ButtonSummon1ScrollClick();   // 5, or 7 for gems
    void ButtonSummon10ScrollClick();  // 6, or 8 for gems

    int m_Gem1Scroll = 0;
    int m_Gem10Scroll = 0;
    std::vector<DataButtonScroll> m_DataButton;  // 0 the x1 button, 1 the x10 button

private:
    void AskGems(int count, int price, int type);
};

class PanelFriendshipSummon : public engine::Behaviour {
public:
    void SetFriendshipSummonData(int numHeart);
    void SetupUIForTutorial();
    void ShowPartTop();
    void HidePartTop();
    void ButtonSummon1Click();   // type 9
    void ButtonSummon10Click();  // type 10

    engine::Ref<engine::Text> m_TextNumHeart;
    engine::Ref<engine::SceneObject> m_GoPartTop;
    engine::Ref<engine::SceneObject> m_GoButton1;
    engine::Ref<engine::SceneObject> m_GoButton10;
    int m_NumHeart = 0;
};

namespace SummonDraw {
// Opens the 2 s touch block (when blockSeconds > 0) and sends the draw of that type.
void Send(int summonType, float blockSeconds = 2.0f);
}  // namespace SummonDraw
