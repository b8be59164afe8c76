/*
 * Shows a unit's health, rage, level, faction and buff icons in a bar that follows it on screen.
 * RegisterTemplate builds the tree and ties its nodes to the fields. Callers push values in
 * through the setters, while Update pulls from the unit: its position each frame and, on a 0.1
 * second timer, its buffs if they are flagged as changed. Icons are cloned from a hidden template
 * and reused, with the active flag telling used from free.
 */
#include "battle/units/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleResourceHelper.h"
#include "battle/units/BattleHero.h"
#include "battle/units/ClientBuffEffectData.h"
#include "content/ResourceHelper.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/timers/ActionRepeatTimer.h"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->sceneObject()->SetActive(shown);
}

void Fill(const engine::Ref<engine::Image>& image, float value) {
    // Capped at 1, so a rage layer that is already passed stays full.
    if (image) image->SetFillAmount(std::min(value, 1.0f));
}

// A filled bar image of the given size, horizontal fill from the left.
void FilledImage(engine::TreeBuilder& b, engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    b.Add<engine::Image>([color](engine::Image& i) {
        // A plain bar, tinted; pictures the code sets replace it.
        i.SetSprite(engine::Resources::TryLoad<engine::Sprite>("Images/Battle/bar"));
        i.SetColor(color);
        // The bar takes no part in touch hits, so it does not block what lies beneath it.
        i.SetRaycastTarget(false);
        i.SetType(engine::Image::Type::Filled);
        i.SetFillMethod(engine::Image::FillMethod::Horizontal);
    });
}

void TextNode(engine::TreeBuilder& b, engine::Vec2 position, engine::Vec2 size, int fontSize) {
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    b.Add<engine::Text>([fontSize](engine::Text& t) {
        t.SetFontSize(fontSize);
        t.SetRaycastTarget(false);
    });
}

}  // namespace

void HealthBar::RegisterTemplate() {
    engine::Templates::Register(PATH_PREFAB, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 30}).Add<HealthBar>();
        b.Child("Hp", [](engine::TreeBuilder& c) {
            FilledImage(c, {0, 4}, {60, 8}, {0.2f, 0.85f, 0.2f, 1});
        });
        b.Child("RageBar", [](engine::TreeBuilder& r) {
            r.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6}, {60, 5});
            r.Child("Rage1", [](engine::TreeBuilder& c) {
                FilledImage(c, {0, 0}, {60, 5}, {1, 0.8f, 0.1f, 1});
            });
            r.Child("Rage2", [](engine::TreeBuilder& c) {
                FilledImage(c, {0, 0}, {60, 5}, {1, 0.5f, 0.1f, 1});
            });
            r.Child("Rage3", [](engine::TreeBuilder& c) {
                FilledImage(c, {0, 0}, {60, 5}, {1, 0.2f, 0.1f, 1});
            });
        });
        b.Child("Glow", [](engine::TreeBuilder& c) { FilledImage(c, {0, -6}, {64, 9}, {1, 1, 0.6f, 0.5f}); });
        b.Child("Faction", [](engine::TreeBuilder& c) { FilledImage(c, {-40, 0}, {18, 18}, {1, 1, 1, 1}); });
        b.Child("Level", [](engine::TreeBuilder& c) { TextNode(c, {-40, 0}, {24, 18}, 12); });
        b.Child("Name", [](engine::TreeBuilder& c) { TextNode(c, {0, 18}, {120, 18}, 12); });
        b.Child("HpPoint", [](engine::TreeBuilder& c) {
            TextNode(c, {0, 48}, {120, 48}, 11);
            // Hidden until SetDebugPoint writes to it.
            c.Active(false);
        });
        b.Child("Icons", [](engine::TreeBuilder& g) {
            g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -24}, {0, 0});
        });
        b.Child("IconTemplate", [](engine::TreeBuilder& i) {
            // Inactive because it serves as the source for clones; SetListIconEffect switches the
            // clones on.
            i.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {SIZE_ICON, SIZE_ICON}).Active(false);
            i.Add<IconStatusEffect>();
            i.Child("Icon", [](engine::TreeBuilder& c) {
                FilledImage(c, {0, 0}, {SIZE_ICON, SIZE_ICON}, {1, 1, 1, 1});
            });
            i.Child("Number", [](engine::TreeBuilder& c) { TextNode(c, {8, -8}, {20, 14}, 11); });
            // These paths start at the bar's root, not at the icon node, like those of the bar's
            // own fields below.
            i.Ref(&IconStatusEffect::m_ImageIcon, "IconTemplate/Icon");
            i.Ref(&IconStatusEffect::m_TextNumber, "IconTemplate/Number");
        });
        b.Ref(&HealthBar::m_ImageHp, "Hp")
            .Ref(&HealthBar::m_GoRageBar, "RageBar")
            .Ref(&HealthBar::m_ImageRage, "RageBar/Rage1")
            .Ref(&HealthBar::m_ImageRage2, "RageBar/Rage2")
            .Ref(&HealthBar::m_ImageRage3, "RageBar/Rage3")
            .Ref(&HealthBar::m_GoSpineRageFull, "Glow")
            .Ref(&HealthBar::m_ImageFaction, "Faction")
            .Ref(&HealthBar::m_TextLevel, "Level")
            .Ref(&HealthBar::m_TextHeroName, "Name")
            .Ref(&HealthBar::m_TextHpPoint, "HpPoint")
            .Ref(&HealthBar::m_GoGroupIconEffect, "Icons")
            .Ref(&HealthBar::m_PrefabIconEffect, "IconTemplate");
    });
}

// The plain copy still refers to the template's picture and text. Remapping points the fields at
// the clone's own children; without it the icons would write to the template's nodes and show
// nothing of their own.
std::unique_ptr<engine::Component> IconStatusEffect::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<IconStatusEffect>(*this);
    map.Remap(copy->m_ImageIcon);
    map.Remap(copy->m_TextNumber);
    return copy;
}

void IconStatusEffect::SetEffectId(int effectId, int number) {
    m_EffectId = effectId;
    if (m_ImageIcon) m_ImageIcon->SetSprite(BattleResourceHelper::LoadHeroBuffEffectSprite(effectId));
    // A single stack shows no number; from 2 up the count is written.
    if (m_TextNumber) m_TextNumber->SetText(number >= 2 ? std::to_string(number) : "");
}

void IconStatusEffect::SetPosition(engine::Vec2 point) { transform()->SetAnchoredPosition(point); }

HealthBar::HealthBar() = default;
// Defined here, where ActionRepeatTimer is a complete type, which deleting the timer in
// m_ActionCheckIconStatus requires.
HealthBar::~HealthBar() = default;

void HealthBar::Start() {
    // Both sides are cast first: 1920 by 1080 gives about 1.78, where integer division would give
    // 1.
    mScreenRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    m_ActionCheckIconStatus = std::make_unique<ActionRepeatTimer>(0.1f, [this] { CheckIconStatus(); });
    SetRageBarValue(1.5f);
}

void HealthBar::Update() {
    if (m_HeroScript) MapHeathBarToHero();
    if (m_ActionCheckIconStatus) m_ActionCheckIconStatus->UpdateTimer(engine::Time::deltaTime());
}

// The flag lives on the unit and is raised when a buff is added or removed. Several changes
// between two ticks cost one redraw, and it is cleared only after the list has been read.
void HealthBar::CheckIconStatus() {
    BattleHero* hero = m_HeroScript.get();
    if (!hero || !hero->m_NeedUpdateBuffStatus) return;
    SetListIconEffect(hero->GetListBuffEffectIdForHealthBar());
    hero->m_NeedUpdateBuffStatus = false;
}

void HealthBar::SetHeathBarValue(float value) {
    if (m_ImageHp) m_ImageHp->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

// Spreads the value over three stacked layers, one for each whole unit. With 2.25 the first two
// are full, the third is filled to 0.25 and the glow is on. At exactly 1 the first is full with
// the glow, and the other two are hidden.
void HealthBar::SetRageBarValue(float value) {
    // This value hides the rage bar, glow and faction picture instead of being drawn. The code
    // below does not switch the bar or the faction picture on again.
    if (std::nearbyint(value) == 999) {
        SetShown(m_GoRageBar, false);
        SetShown(m_GoSpineRageFull, false);
        SetShown(m_ImageFaction, false);
        return;
    }
    // Negative rage counts as 0, an empty first layer without glow.
    const float v = std::max(value, 0.0f);
    Fill(m_ImageRage, v);
    SetShown(m_GoSpineRageFull, v >= 1);
    SetShown(m_ImageRage2, v > 1);
    if (v > 1) Fill(m_ImageRage2, v - 1);
    SetShown(m_ImageRage3, v > 2);
    if (v > 2) Fill(m_ImageRage3, v - 2);
}

void HealthBar::SetHeroName(const std::string&) {
    if (m_TextHeroName) m_TextHeroName->SetText("");
}

void HealthBar::SetLevelAndFaction(int level, HeroFaction faction) {
    if (m_TextLevel) m_TextLevel->SetText(level >= 1 ? std::to_string(level) : "");
    if (m_ImageFaction) m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(faction, 0));
}

// Lays the icons out afresh for the given list. An empty list just hides the row.
void HealthBar::SetListIconEffect(const std::vector<ClientBuffEffectData>& list) {
    // Hiding comes first because an inactive icon is what the search below takes as free.
    for (const auto& icon : m_LstGoIconEffect) SetShown(icon, false);
    if (m_PrefabIconEffect) {
        // The pool grows to the longest list seen and does not shrink, so later redraws mostly
        // reuse icons.
        while (m_LstGoIconEffect.size() < list.size()) {
            engine::SceneObject* icon = engine::Instantiate(*m_PrefabIconEffect, m_GoGroupIconEffect.get());
            // Switched off so that the search finds the new clone as free.
            icon->SetActive(false);
            m_LstGoIconEffect.emplace_back(icon);
        }
    }
    float x = 0;
    for (const ClientBuffEffectData& entry : list) {
        auto free = std::find_if(m_LstGoIconEffect.begin(), m_LstGoIconEffect.end(),
                                 [](const auto& icon) { return icon && !icon->activeSelf(); });
        // Reached when no template is set and the pool is too small; the remaining entries get no
        // icon.
        if (free == m_LstGoIconEffect.end()) break;
        engine::SceneObject* icon = free->get();
        icon->SetActive(true);
        if (auto* status = icon->Get<IconStatusEffect>()) {
            status->SetEffectId(entry.m_ClientEffectId, entry.m_Number);
            status->SetPosition({x, 0});
        }
        icon->SetName("IconEffect_" + std::to_string(entry.m_ClientEffectId));
        // The row grows leftwards from x = 0, one icon width plus the gap at a time, so the third
        // icon sits two steps to the left.
        x -= SIZE_ICON + SPACING_ICON;
    }
}

// Turns the unit's world point into an anchored position on a canvas 640 units high, with the
// origin at the screen's centre. On a 1920 by 1080 screen the pixel (1440, 810) gives x = 0.25 *
// 1.778 * 640, about 284, and y = 0.25 * 640 = 160.
void HealthBar::MapHeathBarToHero() {
    BattleHero* hero = m_HeroScript.get();
    engine::Camera* camera = engine::Camera::Main();
    if (!hero || !camera) return;
    const engine::Vec2 point = hero->GetPointHeathBar();
    const engine::Vec3 screen = camera->WorldToScreenPoint({point.x, point.y, 0});
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    transform()->SetAnchoredPosition(
        {(screen.x / w - 0.5f) * mScreenRatio * 640, (screen.y / h - 0.5f) * 640});
}

void HealthBar::SetDebugPoint(long hpPoint, long atkPoint, long armorPoint, long hpMax) {
    if (!m_TextHpPoint) return;
    m_TextHpPoint->sceneObject()->SetActive(true);
    // Divided as double, since whole numbers would give 0 below full health. The fraction is cut
    // off: 150 of 400 shows 37%. A maximum of 0 shows 0%.
    const long percent = hpMax != 0 ? static_cast<long>(static_cast<double>(hpPoint) / hpMax * 100) : 0;
    m_TextHpPoint->SetText("Atk:" + std::to_string(atkPoint) + "\nArm:" + std::to_string(armorPoint) + "\n" +
                           std::to_string(hpPoint) + "(" + std::to_string(percent) + "%)");
}

void HealthBar::TestLostHealth() {
    // The stored value may fall below 0; SetHeathBarValue clamps what is drawn.
    m_HealthValue -= 0.2f;
    SetHeathBarValue(m_HealthValue);
}
