/*
 * Turns battle events into pooled canvas texts: it picks a template, asks m_PoolBattleCanvas for
 * an object, converts the world position to canvas units and sets the value and colour. Lost-HP
 * requests first take a count from m_HtbLostHpOffsetInfo, which becomes a delay for plain hits and
 * a height for split hits. Update sets the count back to 0 after a quiet spell. Without a pool
 * source nothing is drawn, though the counts still advance.
 */
#include "battle/texts/CanvasBattle.h"

#include <algorithm>
#include <cmath>

#include "battle/skills/DamageSplitInfo.h"
#include "battle/texts/CanvasStatusEffect.h"
#include "battle/texts/CanvasTextEffect.h"
#include "battle/texts/FloatingTextUnit.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "frame/utils/Utils.h"

CanvasBattle* CanvasBattle::m_CanvasBattle = nullptr;

namespace {
constexpr float kCanvasHeight = 640;
}

void CanvasBattle::Awake() { m_CanvasBattle = this; }

void CanvasBattle::OnDestroy() {
    // The test keeps a newer instance registered when an older one is destroyed after it.
    if (m_CanvasBattle == this) m_CanvasBattle = nullptr;
}

void CanvasBattle::Update() {
    // Quiet reset: a unit without a text request for 0.3 s shows its next text at once.
    float now = engine::Time::time();
    for (auto& [key, info] : m_HtbLostHpOffsetInfo) {
        // The entry is reset, not erased: the next TakeOffset finds it, returns 0 and counts up
        // again from there.
        if (now - info.m_TimeAddEffect > kStaggerSeconds) info.m_OffsetValue = 0;
    }
}

// Slot 3 of team 1 gives key 13. Keys stay distinct as long as slots run from 0 to 9.
int CanvasBattle::UnitKey(const FloatingTextUnit& unit) { return unit.Slot() + 10 * unit.Team(); }

int CanvasBattle::TakeOffset(const FloatingTextUnit& unit) {
    float now = engine::Time::time();
    // A first request stores 1 and returns 0, as if it had found 0 and counted itself. Later ones
    // return 1, 2 and so on, and each renews the time, so the quiet spell is measured from the
    // last request.
    auto [it, added] = m_HtbLostHpOffsetInfo.try_emplace(UnitKey(unit), HpOffsetInfo{1, now});
    if (added) return 0;
    int offset = it->second.m_OffsetValue;
    it->second.m_OffsetValue += 1;
    it->second.m_TimeAddEffect = now;
    return offset;
}

void CanvasBattle::AddLostHpText(const Unit& unit, int64_t value, HpLostType kind) {
    if (!unit || !unit->HasBattleInfo()) return;
    // Three hits requested in the same frame on a quiet unit get delays of 0, 0.3 and 0.6 s.
    float delay = static_cast<float>(TakeOffset(*unit)) * kStaggerSeconds;
    ShowLostHp(unit, delay, 0, value, kind, false);
}

void CanvasBattle::AddLostHpTextAndSplit(const Unit& unit, int64_t value,
                                         const std::vector<DamageSplitInfo>& splitInfo, HpLostType kind) {
    // An empty list has to stop here, since its size is the divisor below.
    if (!unit || splitInfo.empty()) return;
    // Integer division: the remainder is not shown.
    int64_t piece = value / static_cast<int64_t>(splitInfo.size());
    // Here the count moves the text instead of delaying it: with one request already counted, the
    // whole group starts 40 units further along y.
    float baseOffset = static_cast<float>(TakeOffset(*unit)) * kSplitStep;
    float sum = 0;
    int step = 0;
    for (const DamageSplitInfo& split : splitInfo) {
        float delay = split.m_TimeDelay;
        sum += delay;
        // Delays of 0, 0.2 and 0.2 give steps 0, 1 and 1: at the third entry the sum of 0.4
        // exceeds 0.3, so one whole stagger comes off the sum and the step falls from 2 to 1. The
        // lower bound of 0 stops a long delay from pushing texts below the base offset.
        if (sum > kStaggerSeconds) {
            int whole = static_cast<int>(std::floor(sum / kStaggerSeconds));
            step = std::max(0, step - whole);
            sum -= static_cast<float>(whole) * kStaggerSeconds;
        }
        ShowLostHp(unit, delay, baseOffset + static_cast<float>(step) * kSplitStep, piece, kind, true);
        ++step;
    }
}

void CanvasBattle::ShowLostHp(Unit unit, float delay, float offsetY, int64_t value, HpLostType kind,
                              bool hurt) {
    // With no delay the text is made within this call and does not pass through the timer.
    if (delay <= 0) {
        ShowLostHpNow(unit, offsetY, value, kind, hurt);
        return;
    }
    // The lambda owns a copy of the shared pointer, so the unit's adapter stays alive until the
    // text is due.
    After(delay, [this, unit = std::move(unit), offsetY, value, kind, hurt] {
        ShowLostHpNow(unit, offsetY, value, kind, hurt);
    });
}

void CanvasBattle::ShowLostHpNow(const Unit& unit, float offsetY, int64_t value, HpLostType kind, bool hurt) {
    // Asked again here because the unit may have gone during the delay; in that case neither the
    // text nor the hurt animation is shown.
    if (!unit->HasBattleInfo()) return;
    if (hurt) unit->PlayAniHurt();
    CanvasTextEffect* text = TakeText(LostHpTemplate(kind, unit->IsFacingRight()), *unit, offsetY);
    if (!text) return;
    switch (kind) {
        case HpLostType::CRIT:
            // This overload sets no colour, so a crit text keeps the one it already has.
            text->SetTextValue(value);
            break;
        case HpLostType::FACTION_RESTRAIN:
            text->SetTextValue(value, COLOR_HP_RESTRAIN);
            break;
        default:
            text->SetTextValue(value, COLOR_HP_NORMAL);
            break;
    }
}

std::string CanvasBattle::LostHpTemplate(HpLostType kind, bool facingRight) {
    std::string name = "TextHpLost";
    if (kind == HpLostType::CRIT) name = "TextHpCrit";
    // Facing counts for END_ROUND alone: a normal hit on a unit facing right still uses
    // TextHpLost.
    if (kind == HpLostType::END_ROUND && facingRight) name = "TextRightHpLost";
    return PATH_CANVAS_EFFECT + name;
}

// Fetches and places a text but leaves its value alone. The result is null when there is no pool
// source, the pool gives no object or the object has no CanvasTextEffect, so callers test it
// before use.
CanvasTextEffect* CanvasBattle::TakeText(const std::string& path, const FloatingTextUnit& unit,
                                         float offsetY) {
    if (!m_PoolBattleCanvas) return nullptr;
    engine::SceneObject* go = m_PoolBattleCanvas(path);
    auto* text = go ? go->Get<CanvasTextEffect>() : nullptr;
    if (!text) return nullptr;
    engine::Vec2 at = ConvertWordPointToCanvasPoint(unit.GetPosition());
    text->SetPosition({at.x, at.y + offsetY});
    return text;
}

void CanvasBattle::AddBuffHpText(const Unit& unit, int64_t value) {
    if (!unit) return;
    if (CanvasTextEffect* text = TakeText(std::string(PATH_CANVAS_EFFECT) + "TextHpBuff", *unit, 0)) {
        text->SetTextValue(value);
    }
}

void CanvasBattle::AddBlockAttackText(const Unit& unit) {
    // No value is set, so the template's own wording is what appears.
    if (unit) TakeText(std::string(PATH_CANVAS_EFFECT) + "TextHpBlock", *unit, 0);
}

void CanvasBattle::AddRevineText(const Unit& unit) {
    if (unit) TakeText(std::string(PATH_CANVAS_EFFECT) + "TextRevine", *unit, 0);
}

void CanvasBattle::AddLostHpText(int id, int64_t value, engine::Vec3 worldPoint, int kind) {
    float now = engine::Time::time();
    auto [it, added] = m_HtbLostHpOffsetInfo.try_emplace(id, HpOffsetInfo{1, now});
    int shift = 0;
    if (!added) {
        // The first request for an id is not shifted. Later ones are, until Update has set the
        // count back to 0.
        shift = it->second.m_OffsetValue > 0 ? Utils::RandomInt(0, 50) : 0;
        it->second.m_OffsetValue += 1;
        it->second.m_TimeAddEffect = now;
    }
    if (!m_PoolBattleCanvas) return;
    std::string path = std::string(PATH_CANVAS_EFFECT) + (kind == 1 ? "TextHpCrit" : "TextHpBlock");
    engine::SceneObject* go = m_PoolBattleCanvas(path);
    auto* text = go ? go->Get<CanvasTextEffect>() : nullptr;
    if (!text) return;
    engine::Vec2 at = ConvertWordPointToCanvasPoint(worldPoint);
    text->SetPosition({at.x + static_cast<float>(shift), at.y});
    text->SetTextValue(value);
    text->SetAnchor(worldPoint.xy());
}

void CanvasBattle::AddBuffHpText(engine::Vec3 worldPoint, const std::string& value) {
    if (!m_PoolBattleCanvas) return;
    engine::SceneObject* go = m_PoolBattleCanvas(std::string(PATH_CANVAS_EFFECT) + "TextHpBuff");
    auto* text = go ? go->Get<CanvasTextEffect>() : nullptr;
    if (!text) return;
    text->SetPosition(ConvertWordPointToCanvasPoint(worldPoint));
    text->SetTextValue(value);
}

void CanvasBattle::AddBattleStatusText(const Unit& unit, int /*statusKind*/) {
    if (!unit || !m_PoolBattleCanvas) return;
    engine::SceneObject* go = m_PoolBattleCanvas("Prefabs/Battle/CanvasEffect/StatusEffect");
    auto* status = go ? go->Get<CanvasStatusEffect>() : nullptr;
    if (!status) return;
    engine::Vec3 at = unit->GetPosition();
    // Raised in world units before the conversion, so the gap on the canvas follows the camera's
    // scale.
    at.y += unit->GetHeroSize().y / 2;
    status->SetPosition(ConvertWordPointToCanvasPoint(at));
    status->SetImageSprite(engine::Resources::TryLoad<engine::Sprite>("Images/Battle/stt_crit_hit"));
}

engine::Vec2 CanvasBattle::ConvertWordPointToCanvasPoint(engine::Vec3 worldPoint) {
    engine::Camera* camera = engine::Camera::Main();
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    // Without a camera or a screen size the canvas centre is returned, which also avoids a
    // division by zero.
    if (!camera || w <= 0 || h <= 0) return {0, 0};
    engine::Vec3 screen = camera->WorldToScreenPoint(worldPoint);
    // The width follows the aspect ratio: a 1920 by 1080 screen makes the canvas about 1138 units
    // wide, so pixel (1440, 540) lands at about (284, 0).
    return {(screen.x / w - 0.5f) * (w / h) * kCanvasHeight, (screen.y / h - 0.5f) * kCanvasHeight};
}
