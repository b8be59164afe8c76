/*
 * Builds and drives a single base on the war map. RegisterTemplates makes one template per base
 * type from a shared table, Awake finds the template's children, and SetPlayer turns a player
 * record into name, sprite, smoke, stars and highlight. SetPlayer also keeps the record, which
 * OnClick later uses to choose between a toast and the player popup. A building can be given
 * another player at any time, so SetPlayer sets both the shown and the hidden state of its parts.
 */
#include "guild/war/WarBase.h"

#include <array>

#include "engine/AnimationState.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildWarScene.h"
#include "guild/war/PopupGuildWarPlayerInfo.h"
#include "state/context/GameContext.h"

namespace {

struct BaseKind {
    WarBaseType type;
    const char* path;
    engine::Vec2 size;
};
// TemplateOf and RegisterTemplates both read this table, so a type added here gets its template
// registered and found together. The sizes also drive the offsets of the foot, stars and name.
constexpr std::array<BaseKind, 3> kKinds = {{
    {WarBaseType::Stronghold, WarBase::kStrongholdPath, {200, 200}},
    {WarBaseType::Fortress, WarBase::kFortressPath, {170, 170}},
    {WarBaseType::Tent, WarBase::kTentPath, {140, 140}},
}};

// Shows the effect and loops the animation when it has a skeleton.
void Loop(const engine::Ref<engine::SceneObject>& effect, const char* animation) {
    if (!effect) return;
    effect->SetActive(true);
    auto* skeleton = effect->Get<engine::CanvasSkeleton>();
    // An effect without a skeleton, or whose skeleton has no state yet, is still shown but plays
    // nothing.
    if (auto* state = skeleton ? skeleton->state() : nullptr) state->SetAnimation(0, animation, true);
}

void Hide(const engine::Ref<engine::SceneObject>& object) {
    if (object) object->SetActive(false);
}

}  // namespace

// A type missing from the table falls back to the tent, so the result is never null.
const char* WarBase::TemplateOf(WarBaseType type) {
    for (const BaseKind& kind : kKinds)
        if (kind.type == type) return kind.path;
    return kTentPath;
}

// A leader's enemy base with 1 star lost gives GuildWarEnemy and "main_building_2". At 3 stars
// lost the side no longer matters: leader and co-leader share the "big" ruin and other roles get
// "small".
WarBase::Look WarBase::LookOf(GuildRole role, WarSide side, int starLost) {
    const bool big = role == GuildRole::LEADER || role == GuildRole::CO_LEADER;
    if (starLost >= kStarsToDestroy) return {kAtlasRuin, big ? "big" : "small"};
    const char* prefix = role == GuildRole::LEADER      ? "main_building_"
                         : role == GuildRole::CO_LEADER ? "co_main_building_"
                                                        : "member_building_1_";
    // Sprite numbers start at 1 for an undamaged base. Negative losses count as 0 and three or
    // more have already returned above, so the digit stays within 1 to 3.
    const int digit = (starLost < 0 ? 0 : starLost) + 1;
    return {side == WarSide::Ally ? kAtlasAlly : kAtlasEnemy, prefix + std::to_string(digit)};
}

// Fills only references that are still empty, so ones assigned beforehand win. SetPlayer checks
// the references it uses directly, so a template may lack some of these children.
void WarBase::Awake() {
    engine::SceneObject* go = sceneObject();
    if (!m_TextName)
        if (auto* t = go->FindChild("TextName"))
            m_TextName = engine::Ref<engine::Text>(t->Get<engine::Text>());
    if (!m_ImageBase)
        if (auto* i = go->FindChild("ImageBase"))
            m_ImageBase = engine::Ref<engine::Image>(i->Get<engine::Image>());
    if (!m_ImageBaseFoot) m_ImageBaseFoot = engine::Ref<engine::SceneObject>(go->FindChild("ImageBaseFoot"));
    if (!m_EffectSmoke) m_EffectSmoke = engine::Ref<engine::SceneObject>(go->FindChild("EffectSmoke"));
    if (!m_EffectFocus) m_EffectFocus = engine::Ref<engine::SceneObject>(go->FindChild("EffectFocus"));
    // The list is filled as a whole or not at all. Its order matters, as SetPlayer treats the
    // position in the list as the star's number.
    if (m_ListGoStar.empty())
        for (int i = 0; i < kStarsToDestroy; ++i)
            if (auto* star = go->FindChild("Stars/Star" + std::to_string(i))) m_ListGoStar.emplace_back(star);
}

void WarBase::SetPlayer(const GuildWarPlayer& warPlayer) {
    m_WarPlayer = warPlayer;
    // m_Index counts from 0 while players see places from 1, so index 4 is shown as "5".
    const std::string place = std::to_string(warPlayer.m_Index + 1);
    if (warPlayer.m_PlayerId == GameContext::GetIntance().m_UserId) {
        if (m_ImageBaseFoot) m_ImageBaseFoot->SetActive(true);
        Loop(m_EffectFocus, "Cast");
        if (m_TextName) m_TextName->SetText(place + ". You");
    } else {
        // Needed when a building that last showed the player's own base is handed to someone else;
        // otherwise the highlight would stay on.
        Hide(m_ImageBaseFoot);
        Hide(m_EffectFocus);
        PlayerText::SetPlain(m_TextName.get(), place + ". " + warPlayer.m_PlayerName);
    }
    const Look look = LookOf(warPlayer.m_Role, warPlayer.m_Side, warPlayer.m_StarLost);
    nameAtlas = look.atlas;
    nameBuilding = look.sprite;
    if (m_ImageBase) m_ImageBase->SetSprite(Utils::LoadSprite(nameAtlas, nameBuilding));
    // Smoke starts with the first star lost and goes on for a destroyed base.
    if (warPlayer.m_StarLost >= 1)
        Loop(m_EffectSmoke, "Idle");
    else
        Hide(m_EffectSmoke);
    // Shows as many markers as stars lost, from the first on: with 2 lost, stars 0 and 1 show and
    // star 2 hides.
    for (size_t k = 0; k < m_ListGoStar.size(); ++k)
        if (m_ListGoStar[k]) m_ListGoStar[k]->SetActive(static_cast<int>(k) < warPlayer.m_StarLost);
}

void WarBase::OnClick() {
    if (m_WarPlayer.m_StarLost == kStarsToDestroy) {
        Toast::ShowToast(kDestroyedToast);
        return;
    }
    // Without a war scene this is false, so the popup still opens, with its second argument false.
    // That argument is true only for an enemy base during battle; an ally's base passes false in
    // every phase.
    const bool battle = GuildWarScene::Instance && GuildWarScene::Instance->IsWarOnBattle();
    PopupGuildWarPlayerInfo::ShowUp(m_WarPlayer, m_WarPlayer.m_Side == WarSide::Enemy && battle);
}

void WarBase::RegisterTemplates() {
    using namespace DialogTemplates;
    for (const BaseKind& kind : kKinds)
        engine::Templates::Register(kind.path, [kind](engine::TreeBuilder& b) {
            Centred(b, {0, 0}, kind.size);
            // The root image is fully transparent and only gives the button an area to hit; the
            // visible art is on the ImageBase child, whose sprite SetPlayer swaps.
            b.Add<engine::Image>([](engine::Image& image) {
                 image.SetColor({1, 1, 1, 0});
             })
                .Add<engine::Button>()
                .Add<WarBase>([kind](WarBase& base) { base.m_BaseType = kind.type; });
            // The player's own base stands on a highlight.
            b.Child("ImageBaseFoot", [kind](engine::TreeBuilder& foot) {
                // Placed 10 above the base's lower edge: for the 140 tent that is y = -70 + 10 =
                // -60.
                Centred(foot, {0, -kind.size.y / 2 + 10}, {kind.size.x, 30});
                Faces::Add(foot, Faces::kSelect);
            });
            ImageChild(b, "ImageBase", {0, 0}, kind.size);
            b.Child("EffectSmoke", [](engine::TreeBuilder& e) {
                Centred(e, {0, 20}, {80, 80});
                // Both effects start inactive and stay so until SetPlayer loops them.
                e.Active(false).Add<engine::CanvasSkeleton>();
            });
            b.Child("EffectFocus", [kind](engine::TreeBuilder& e) {
                Centred(e, {0, 0}, kind.size);
                e.Active(false).Add<engine::CanvasSkeleton>();
            });
            b.Child("Stars", [kind](engine::TreeBuilder& s) {
                Centred(s, {0, kind.size.y / 2}, {96, 30});
                for (int i = 0; i < kStarsToDestroy; ++i)
                    s.Child("Star" + std::to_string(i), [i](engine::TreeBuilder& star) {
                        // Stars 0, 1 and 2 stand at x = -32, 0 and 32, centred on the base's top
                        // edge.
                        Centred(star, {static_cast<float>(-32 + 32 * i), 0}, {28, 28});
                        Faces::Add(star, Faces::kStar);
                    });
            });
            TextChild(b, "TextName", {0, -kind.size.y / 2 - 16}, {220, 30}, 20);
            b.Link("", [](engine::SceneObject* target) {
                auto* button = target->Get<engine::Button>();
                engine::Ref<WarBase> owner(target->Get<WarBase>());
                if (!button || !owner) return false;
                // The listener holds a reference and tests it again at each click, since the
                // building may be gone by then.
                button->onClick.AddListener([owner] {
                    if (owner) owner->OnClick();
                });
                return true;
            });
        });
}
