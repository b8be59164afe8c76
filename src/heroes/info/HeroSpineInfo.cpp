/*
 * Builds the hero screen's picture block and fills it from a HeroModel. Build creates the child
 * nodes and wires them to the component by path; LoadSpineHero and LoadStarHero then refresh the
 * picture and stars separately, so a caller that changes heroes needs both. The stat labels are
 * instantiated from two templates found by path, and the awakening effect loads its skeleton on
 * first use. Widgets that are not wired are skipped.
 */
#include "heroes/info/HeroSpineInfo.h"

#include <utility>

#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHeroAvatar.h"
#include "content/ResourceHelper.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/EquipSystem.h"
#include "heroes/EquipsVisualsComponent.h"
#include "heroes/HeroStars.h"
#include "heroes/info/HeroPointSlide.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

void HeroSpineInfo::LoadSpineHero(const HeroModel& hm) {
    std::shared_ptr<HeroBattleInfo> info = HeroBattleInfo::Convert(hm);
    // Without a skeleton or converted info the figure stays as it was, yet the key, badge, name
    // and faction below are still updated.
    if (engine::CanvasSkeleton* skeleton = m_SkeletonGraphic.get(); skeleton && info) {
        ResourceHelper::LoadHeroSpineCatCanvas(*skeleton, *info);
        if (auto* avatar = skeleton->sceneObject()->Get<BattleHeroAvatar>())
            avatar->SetGen(*skeleton, *info);
        else
            engine::Debug::LogError("------ No hero avatar on the hero screen's skeleton");
    }
    m_CurrentHeroKey = hm.m_HeroKey;
    if (engine::Image* nft = m_ImageNFT.get()) {
        // The badge needs an NFT hero and StaticData::IsSummitingStore off; its sprite is loaded
        // only when it will be seen.
        const bool show = !StaticData::IsSummitingStore && hm.m_IsHeroNFT;
        nft->sceneObject()->SetActive(show);
        if (show) nft->SetSprite(Utils::LoadSprite("HeroInfo2", kNftSprite));
    }
    if (m_TextName) m_TextName->SetText(hm.m_HeroName);
    if (m_ImageFaction) m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(hm.m_Faction, 1));
}

void HeroSpineInfo::LoadStarHero(const HeroModel& hm) {
    if (m_HeroStars) m_HeroStars->SetStarNew(hm.m_Star);
}

void HeroSpineInfo::ShowPointSlideUp(const std::vector<std::string>& texts) {
    ShowPointSlide(m_PrefabPointUp, texts, POINT_SLIDE_SPACING);
}

void HeroSpineInfo::ShowPointSlideDown(const std::vector<std::string>& texts) {
    ShowPointSlide(m_PrefabPointDown, texts, -POINT_SLIDE_SPACING);
}

void HeroSpineInfo::ShowPointSlide(const std::shared_ptr<const engine::Template>& prefab,
                                   const std::vector<std::string>& texts, float step) {
    if (!prefab || texts.empty()) return;
    // Labels become children of the same object that holds the anchor, so its position is used
    // directly. With the anchor at y 60 and a spacing of 25, three rising labels land at 60, 85
    // and 110, and three falling ones at 35, 10 and -15. Without an anchor they start from 0.
    engine::Vec2 at{0, 0};
    if (m_PointAnchor) at = m_PointAnchor->transform()->anchoredPosition();
    for (const std::string& text : texts) {
        // Falling labels step down before they are placed, rising ones after.
        if (step < 0) at.y += step;
        engine::SceneObject* label = engine::Instantiate(prefab, sceneObject());
        // A failed instantiation ends the whole run: labels already placed stay and the remaining
        // texts are dropped.
        if (!label) return;
        label->SetActive(true);
        if (auto* slide = label->Get<HeroPointSlide>()) slide->SetStringPoint(text);
        label->transform()->SetAnchoredPosition(at);
        if (step > 0) at.y += step;
    }
}

void HeroSpineInfo::ShowEffectHeroAwake() {
    if (!m_EffectAwaken) return;
    engine::CanvasSkeleton* skeleton = m_EffectAwaken->m_SkeletonGraphic.get();
    // A skeleton without a state has not been loaded yet, so the load happens at the first showing
    // and later calls reuse it.
    if (skeleton && !skeleton->state()) m_EffectAwaken->LoadSpine(kEffectAwakenPath);
    // Build leaves the effect inactive, so it is shown before its animation starts.
    m_EffectAwaken->ShowObject();
    m_EffectAwaken->PlayAnimationOnce("Cast", "");
}

void HeroSpineInfo::RegisterTemplates() {
    // The rising label moves up, the falling one down.
    for (const auto& entry : {std::pair{kPointUpPath, 60.f}, std::pair{kPointDownPath, -60.f}}) {
        // Copied to a local so that the builder captures the number itself; the list being looped
        // over is gone by the time a later instantiation runs the builder.
        const float move = entry.second;
        // HeroUpgradeTemplates::RegisterAll registers labels under the same two paths, so a
        // changed path must be changed there as well.
        engine::Templates::Register(entry.first, [move](engine::TreeBuilder& b) {
            b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 30});
            b.Add<engine::Text>([](engine::Text& t) {
                t.SetFontSize(22);
                t.SetAlignment(engine::TextAnchor::MiddleCenter);
                t.SetRaycastTarget(false);
            });
            b.Add<HeroPointSlide>([move](HeroPointSlide& slide) { slide.m_Move = move; });
            b.Ref(&HeroPointSlide::m_TextPoint, "");
        });
    }
}

void HeroSpineInfo::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<HeroSpineInfo>([](HeroSpineInfo& info) {
        // The label templates are only looked up here, not registered, so they must be registered
        // before this runs; ShowPointSlide does nothing for a null one.
        info.m_PrefabPointUp = engine::Templates::Find(kPointUpPath);
        info.m_PrefabPointDown = engine::Templates::Find(kPointDownPath);
    });
    // References are wired by path from the template's root, not from this node: with path "A/B"
    // the skeleton is found at "A/B/Spine". Renaming a child means changing its path in the Ref
    // calls too.
    const std::string at = path + "/";
    b.Child("Spine", [&](engine::TreeBuilder& spine) {
        // The pivot is at the bottom centre, so the position sets the base of the figure, 200
        // below the block's centre.
        spine.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, -200}, {0, 0});
        spine.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& s) { s.SetRaycastTarget(false); });
        // The visuals, equip system and avatar sit on the skeleton's own object, because
        // LoadSpineHero gets the avatar from there.
        spine.Add<EquipsVisualsComponentGraphic>()
            .Add<EquipSystem>([](EquipSystem& e) { e.equippables = EquipSystem::CatFigureHooks(); })
            .Add<BattleHeroAvatar>();
        spine.Ref(&EquipsVisualsComponentGraphic::skeletonAnimation, at + "Spine")
            .Ref(&EquipSystem::targetGraphic, at + "Spine")
            .Ref(&BattleHeroAvatar::equipSystem, at + "Spine");
    });
    b.Child("EffectAwaken", [&](engine::TreeBuilder& fx) {
        fx.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}).Active(false);
        fx.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& s) {
              s.SetRaycastTarget(false);
          }).Add<SpineObject>();
        fx.Ref(&SpineObject::m_SkeletonGraphic, at + "EffectAwaken")
            .Ref(&SpineObject::m_GoMesh, at + "EffectAwaken");
    });
    TextChild(b, "TextName", {0, 250}, {400, 40}, 30);
    ImageChild(b, "ImageFaction", {-230, 250}, {56, 56});
    ImageChild(b, "ImageNFT", {230, 250}, {56, 56});
    HeroStars::Build(b, at, {0, 205}, 30);
    b.Child("PointAnchor", [](engine::TreeBuilder& a) { Centred(a, {0, 60}, {10, 10}); });
    b.Ref(&HeroSpineInfo::m_SkeletonGraphic, at + "Spine")
        .Ref(&HeroSpineInfo::m_EffectAwaken, at + "EffectAwaken")
        .Ref(&HeroSpineInfo::m_TextName, at + "TextName")
        .Ref(&HeroSpineInfo::m_ImageFaction, at + "ImageFaction")
        .Ref(&HeroSpineInfo::m_ImageNFT, at + "ImageNFT")
        .Ref(&HeroSpineInfo::m_HeroStars, at + "Stars")
        .Ref(&HeroSpineInfo::m_PointAnchor, at + "PointAnchor");
}
