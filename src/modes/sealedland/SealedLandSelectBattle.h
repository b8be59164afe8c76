#pragma once
// The sealed land's faction wheel: six factions with the player's level in each, turned by the arrow
// buttons, opening the selected faction's level list.
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class SealedLandSelectBattle : public MonoEventHandler {
public:
    static constexpr int DIRECTION_NEXT = 1;
    static constexpr int DIRECTION_PRE = -1;
    static constexpr int DIRECTION_NULL = 0;
    static constexpr float TIME_ROTATE = 0.5f;
    static constexpr float kLabelDelay = 0.18f;
    static constexpr float kGlowDelay = 0.2f;
    static constexpr float kFadeFrom = 0.3f;

    // The selected wheel index 1-6 (kept across scenes) and the level of the faction whose list is open.
    static int m_CurrentFactionIndex;
    static int factionLevel;
    static void ResetStatics();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void SetPanelData(int lvAbyss, int lvShadow, int lvFortress, int lvForest, int lvDark, int lvLight,
                      int limit);
    HeroFaction GetFactionSelected() const;
    void ShowPanelListLevel();

    void ButtonPrevFactionClick();
    void ButtonNextFactionClick();
    void SetDirectionFactionButtonClick(int value);
    void SetDirectionFactionButtonDoubleClick(int value);
    void ButtonShowLevelFactionClick();
    void ButtonFactionClick(HeroFaction faction) { (void)faction; }

    // The animation names the centre and the glow played last (the wheel's effects).
    std::string m_PlayedCenterAnimation;
    std::string m_PlayedGlowAnimation;

    engine::Ref<engine::SceneObject> m_BtnBuyChallenge;
    engine::Ref<engine::SceneObject> m_BtnBuySmash;
    int m_levelAbyss = 1, m_levelShadow = 1, m_levelFortress = 1, m_levelForest = 1, m_levelDark = 1,
        m_levelLight = 1;
    int totalLevelShow = 0;
    std::vector<engine::Ref<engine::Text>> m_lstTextLevel;
    std::vector<engine::Ref<engine::SceneObject>> P_text;
    engine::Ref<engine::Image> m_ImageCenter;
    engine::Ref<engine::SceneObject> m_GoBoxFactionLevel;
    engine::Ref<engine::SceneObject> m_GoRotate;
    std::array<int, 6> m_ArrFactionLevel{1, 1, 1, 1, 1, 1};
    std::array<HeroFaction, 6> m_ListSealedFaction{HeroFaction::ABYSS,    HeroFaction::SHADOW,
                                                   HeroFaction::FORTRESS, HeroFaction::FOREST,
                                                   HeroFaction::DARK,     HeroFaction::LIGHT};
    // The stored key asked for the list before the reward tables came: it opens when they arrive.
    bool m_OpenListWhenLoaded = false;

private:
    void Turn(int direction);
    void SetCenter();
};
