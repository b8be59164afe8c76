#pragma once
// The labyrinth screen: asks the server for the floor's status, shows it on the floor view, sends the
// player's choices on slots and plays the effects of the answers, some of them after a battle.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BaseScene.h"
#include "modes/labyrinth/MFHeroInfo.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace pbdson {
class PbLabyrinth;
}
class MFMap;
class MFMapData;
class TextCountdown;

class VuzivadidaScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "VuzivadidaScene";
    static constexpr const char* kLayoutPath = "Prefabs/Vuzivadida/VuzivadidaScene";
    static constexpr const char* kCardRelicFlyPath = "Prefabs/Vuzivadida/CardRelicFly";

    // Seconds until the mode closes; 0 at program start and after every shutdown.
    static int TimeCountDownClose;
    // The open scene, or none.
    static VuzivadidaScene* Instance;
    // Potion descriptions; reply 618 replaces them.
    static std::string DESC_ITEM_HEALING;
    static std::string DESC_ITEM_REVINE;

    // The scene and its layout.
    static void RegisterScene();

    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonBackClick();
    void ButtonHelpClick();
    void ButtonGoCenterClick();
    void ButtonGoClick();
    void ButtonHeroesClick();
    void ButtonRelicBagClick();

    // Turns a status into the heroes and the floor and shows it.
    void ParseStatusMap(const pbdson::PbLabyrinth& status);
    // Schedules the effect of the pending delayed record.
    void ProcessDelayCollectSlotItem(std::vector<std::shared_ptr<MFHeroInfo>> lstMFHeroInfoOld);

    // The floor last received.
    std::shared_ptr<MFMapData> CurrentMapData() const { return _currentMapData; }

    engine::Ref<engine::Text> m_TextFloor;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<engine::SceneObject> m_GoButtonHeroes;
    engine::Ref<engine::SceneObject> m_GoButtonRelics;
    engine::Ref<MFMap> m_MfMap;
    // The player's labyrinth heroes, in hero-sort order.
    std::vector<std::shared_ptr<MFHeroInfo>> m_LstPlayerMfHero;
    engine::Ref<engine::SceneObject> m_GoPanelLoading;

private:
    engine::Routine DelayAdvanceNextFloor(std::shared_ptr<pbdson::PbLabyrinth> status);
    engine::Routine DelayFlyHeroHeadSupport(std::shared_ptr<MFHeroInfo> hero);
    engine::Routine DelayFyCardRelic();
    void UnblockMap();
    void BlockMap();

    std::shared_ptr<MFMapData> _currentMapData;
};
