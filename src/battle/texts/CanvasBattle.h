#pragma once
// Places the replay's floating texts on the battle canvas: which template, where, when and in what
// colour. Lost-HP texts of one unit requested less than 0.3 s apart are shown 0.3 s apart.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/record/BattleEffectData.h"
#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}
class CanvasTextEffect;
class DamageSplitInfo;
class FloatingTextUnit;

class CanvasBattle : public engine::Behaviour {
public:
    struct HpOffsetInfo {
        int m_OffsetValue = 0;
        float m_TimeAddEffect = 0;
    };
    // The battle pool's GetPooledObject: an object in use for a template path, or null.
    using PooledObjectSource = std::function<engine::SceneObject*(const std::string& pathPrefab)>;
    using Unit = std::shared_ptr<FloatingTextUnit>;

    static constexpr const char* PATH_CANVAS_EFFECT = "Prefabs/Battle/CanvasEffect/";
    static constexpr engine::Color COLOR_HP_NORMAL{1, 1, 1, 1};
    static constexpr engine::Color COLOR_HP_CRIT{1, 1, 1, 1};
    static constexpr engine::Color COLOR_HP_RESTRAIN{1, 0.54901963f, 0, 1};
    static constexpr float kStaggerSeconds = 0.3f;
    static constexpr float kSplitStep = 40;

    // The live instance; null once it is destroyed.
    static CanvasBattle* m_CanvasBattle;

    PooledObjectSource m_PoolBattleCanvas;
    std::unordered_map<int, HpOffsetInfo> m_HtbLostHpOffsetInfo;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void AddLostHpText(const Unit& unit, int64_t value, HpLostType kind);
    // One text per split entry, each at its own delay after the hit, drawn in 40-unit steps.
    void AddLostHpTextAndSplit(const Unit& unit, int64_t value, const std::vector<DamageSplitInfo>& splitInfo,
                               HpLostType kind);
    void AddBuffHpText(const Unit& unit, int64_t value);
    void AddBlockAttackText(const Unit& unit);
    void AddRevineText(const Unit& unit);

    // Not used by the replay: texts on a world point. Kind 1 shows the crit text, any other the block
    // text; a burst on one id is spread right by a random 0..49 until the anchor takes over.
    void AddLostHpText(int id, int64_t value, engine::Vec3 worldPoint, int kind);
    void AddBuffHpText(engine::Vec3 worldPoint, const std::string& value);
    // The crit picture half the unit's height above it, whatever the status.
    void AddBattleStatusText(const Unit& unit, int statusKind);

    // A world point on the 640-unit-high battle canvas, origin in the middle.
    static engine::Vec2 ConvertWordPointToCanvasPoint(engine::Vec3 worldPoint);
    // The template of a lost-HP text of this kind on a unit facing that way.
    static std::string LostHpTemplate(HpLostType kind, bool facingRight);

private:
    static int UnitKey(const FloatingTextUnit& unit);
    // The next stagger count of the unit's entry, counting this request.
    int TakeOffset(const FloatingTextUnit& unit);
    void ShowLostHp(Unit unit, float delay, float offsetY, int64_t value, HpLostType kind, bool hurt);
    void ShowLostHpNow(const Unit& unit, float offsetY, int64_t value, HpLostType kind, bool hurt);
    CanvasTextEffect* TakeText(const std::string& name, const FloatingTextUnit& unit, float offsetY);
};
