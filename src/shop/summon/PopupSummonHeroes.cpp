/*
 * Presents one hero in two stages: an opening burst animation, then the hero's skeleton, badges,
 * class and skill buttons. ShowUp creates the popup, stores the hero and starts Present, which
 * leads to ShowHeroInfo either when the burst completes or at once if it can't play. A timer fed
 * by Update holds back the close button for the first moments. RegisterTemplate builds the widget
 * tree under kTemplatePath and has to run before ShowUp can load it.
 */
#include "shop/summon/PopupSummonHeroes.h"

#include <string>
#include <utility>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/HeroStars.h"
#include "heroes/SkillInfo.h"
#include "heroes/SkillTemplates.h"
#include "state/models/HeroModel.h"

namespace {

// The skeletons of the quality and faction badges, by the badge's object name.
constexpr const char* kSummonBadgeSkeletons = "Spine/Summoning/Badges/";

}  // namespace

// Returns null when the prefab can't be created or lacks the component. The hero is stored before
// Present, because without a burst Present fills in the hero details within the same call.
PopupSummonHeroes* PopupSummonHeroes::ShowUp(std::shared_ptr<HeroModel> hero) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    auto* popup = go ? go->Get<PopupSummonHeroes>() : nullptr;
    if (!popup) return nullptr;
    popup->hm = std::move(hero);
    popup->Present();
    return popup;
}

void PopupSummonHeroes::Start() {
    BasePopup::Start();
    // The hm tests keep Start from hiding what Present may already have shown. Without a hero
    // there is nothing to show, so both parts go dark. The skill description box starts hidden in
    // either case, as it belongs to a press on a skill button.
    if (groupheroInfo && !hm) groupheroInfo->SetActive(false);
    if (m_SkeletonGraphic && !hm) m_SkeletonGraphic->sceneObject()->SetActive(false);
    if (m_GoBoxSkillDesc) m_GoBoxSkillDesc->SetActive(false);
}

// Hides the hero first, so that it doesn't show through before the burst has opened. state stays
// null when the burst widget is missing, and the code then takes the same path as for an animation
// that can't start.
void PopupSummonHeroes::Present() {
    if (groupheroInfo) groupheroInfo->SetActive(false);
    if (m_SkeletonGraphic) m_SkeletonGraphic->sceneObject()->SetActive(false);
    engine::AnimationState* state = nullptr;
    if (m_aniSum) {
        Utils::LoadSpineSkeletonCanvas(m_aniSum.get(), kBurstPath, {}, false);
        state = m_aniSum->state();
    }
    engine::TrackEntry* open = state ? state->SetAnimation(0, "Open", false) : nullptr;
    if (!open) {
        // Without the burst there is nothing to wait for.
        ShowHeroInfo();
        return;
    }
    // The popup may be closed before the burst ends, so the listener holds a Ref and tests it. It
    // hangs on the Open entry alone; the Loop entry started here has no listener, so the hero info
    // is not filled in again on each round.
    open->onComplete.AddListener([self = engine::Ref<PopupSummonHeroes>(this)](engine::TrackEntry*) {
        if (!self) return;
        if (self->m_aniSum && self->m_aniSum->state()) self->m_aniSum->state()->SetAnimation(0, "Loop", true);
        self->ShowHeroInfo();
    });
}

// Works out what button i shows for this hero. An index past the end or an empty entry gives
// nullopt, so the results stay lined up with the buttons: with three skills, index 3 yields
// nullopt. The entry is copied, and the caller's list keeps its own texts.
std::optional<SkillInfo> PopupSummonHeroes::SkillShown(HeroModel& hero, size_t i,
                                                       const std::vector<std::optional<SkillInfo>>& skills) {
    if (i >= skills.size() || !skills[i]) return std::nullopt;
    SkillInfo info = *skills[i];
    info.CheckIfSkillActive(hero.m_Star, hero.m_Tier);
    info.FindSkillLevel(hero.m_Star);
    // A level 3 skill on a hero of 9 stars or fewer takes its name and description from the
    // 10-star form of the hero; at 10 stars the hero's own texts stand. "Unknown" is written
    // first, so it remains when there is no 10-star key, no model for it or no skill at that
    // index.
    if (info.m_SkillLevel == 3 && hero.m_Star <= 9) {
        info.m_SkillName = "Unknown";
        info.m_SkillDesc = "Unknown";
        const DbManager& db = DbManager::GetInstance();
        const int key10 = db.GetKeyHero10StarFromHero6Star(hero.m_HeroKey);
        if (key10 < 1) {
            engine::Debug::Log("------ Found no hero 10 star match with hero 6 star:" +
                               std::to_string(hero.m_HeroKey));
        } else if (auto hero10 = db.GetHeroModelCopy(key10)) {
            const auto skills10 = SkillInfo::LoadHeroSkills(*hero10);
            if (i < skills10.size() && skills10[i]) {
                info.m_SkillName = skills10[i]->m_SkillName;
                info.m_SkillDesc = skills10[i]->m_SkillDesc;
            }
        } else {
            engine::Debug::Log("------ Invalid hero 10 star :" + std::to_string(key10));
        }
    }
    // This comes after the texts may have been swapped, so the unlock note stands above the final
    // description. The note is a coloured first line ending in the tier number, followed by a line
    // break.
    if (!info.m_Active)
        info.m_SkillDesc = "<color=#e1450e>" + I2LanguagesHelper::GetTranslation("MSG_UNLOCK_WHEN") + " " +
                           std::to_string(info.m_TierUnlockSkill) + "</color>\n" + info.m_SkillDesc;
    return info;
}

// Reached from the burst's listener or straight from Present. Without a hero the info group is
// shown, but nothing in it is filled in.
void PopupSummonHeroes::ShowHeroInfo() {
    if (groupheroInfo) groupheroInfo->SetActive(true);
    if (!hm) return;
    if (m_SkeletonGraphic) {
        m_SkeletonGraphic->sceneObject()->SetActive(true);
        ResourceHelper::LoadHeroSkeleton(*m_SkeletonGraphic, hm->m_HeroKey);
    }
    Utils::LoadSpineRankHero(m_SpineRank.get(), hm->m_Quality);
    if (m_HeroStars) m_HeroStars->SetStarNew(hm->m_Star);
    if (m_TextHeroName) m_TextHeroName->SetText(hm->m_HeroName);
    Utils::LoadSpineFaction(m_SpineFaction.get(), hm->m_Faction);
    if (m_TextFaction) {
        m_TextFaction->SetText(ResourceHelper::GetHeroFactionName(hm->m_Faction));
        m_TextFaction->SetColor(ResourceHelper::GetHeroFactionNameColor(hm->m_Faction));
    }
    if (m_ImgClass) m_ImgClass->SetSprite(ResourceHelper::LoadClassSprite(hm->m_Class));
    if (m_TextClass) m_TextClass->SetText(HeroClassName(hm->m_Class));
    const auto skills = SkillInfo::LoadHeroSkills(*hm);
    std::vector<std::optional<SkillInfo>> shown;
    // One entry is pushed for each button, empty ones included, so that entry i belongs to button
    // i.
    for (size_t i = 0; i < m_LstSkillButton.size(); ++i) shown.push_back(SkillShown(*hm, i, skills));
    ButtonSkillInfo::FillButtons(m_LstSkillButton, shown, m_GoBoxSkillDesc, {});
}

// Counts the time since the popup began updating, not since the hero appeared, so the burst counts
// towards the close lock.
void PopupSummonHeroes::Update() { tmpTime += engine::Time::deltaTime(); }

void PopupSummonHeroes::OnButtonClose() {
    // A click that comes too early is dropped, not remembered; the player has to click again.
    if (tmpTime < kCloseLockSeconds) return;
    // The callback may open the next presentation; this one goes either way.
    auto callback = m_CloseClickCb;
    // The callback was copied out beforehand because its member goes away with the popup; the copy
    // can still be called afterwards.
    engine::Destroy(sceneObject());
    if (callback) callback();
}

// The first lambda binds fields and clicks by path, the second builds the content those paths
// name. A renamed child has to be changed in both.
void PopupSummonHeroes::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    RegisterDialog<PopupSummonHeroes>(
        kTemplatePath, {900, 600},
        [](TreeBuilder& b) {
            b.Ref(&PopupSummonHeroes::m_aniSum, "Content/Burst")
                .Ref(&PopupSummonHeroes::groupheroInfo, "Content/GroupHeroInfo")
                .Ref(&PopupSummonHeroes::m_SkeletonGraphic, "Content/HeroSkeleton")
                .Ref(&PopupSummonHeroes::m_TextHeroName, "Content/GroupHeroInfo/TextHeroName")
                .Ref(&PopupSummonHeroes::m_HeroStars, "Content/GroupHeroInfo/Stars")
                .Ref(&PopupSummonHeroes::m_SpineRank, "Content/GroupHeroInfo/SpineRank")
                .Ref(&PopupSummonHeroes::m_SpineFaction, "Content/GroupHeroInfo/SpineFaction")
                .Ref(&PopupSummonHeroes::m_TextFaction, "Content/GroupHeroInfo/TextFaction")
                .Ref(&PopupSummonHeroes::m_ImgClass, "Content/GroupHeroInfo/ImageClass")
                .Ref(&PopupSummonHeroes::m_TextClass, "Content/GroupHeroInfo/TextClass")
                .Ref(&PopupSummonHeroes::m_GoBoxSkillDesc, "Content/BoxSkillDesc");
            engine::SceneObject* root = b.object();
            // Buttons are linked in rising order and appended, so a button's place in
            // m_LstSkillButton is its skill index. This loop and the one that creates the buttons
            // share kSkillButtons and the same path pattern, which keeps them in step.
            for (int i = 0; i < kSkillButtons; ++i)
                b.Link("Content/GroupHeroInfo/GroupSkill/ButtonSkill" + std::to_string(i),
                       [root](engine::SceneObject* t) {
                           // The popup is looked up from the root when the link runs; false
                           // reports that the component isn't there.
                           auto* popup = root->Get<PopupSummonHeroes>();
                           if (!popup) return false;
                           popup->m_LstSkillButton.emplace_back(t);
                           return true;
                       });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSummonHeroes::OnButtonClose);
        },
        [](TreeBuilder& c) {
            c.Child("Burst", [](TreeBuilder& s) {
                Centred(s, {-200, 0}, {400, 400});
                s.Add<engine::CanvasSkeleton>();
            });
            c.Child("HeroSkeleton", [](TreeBuilder& s) {
                Centred(s, {-200, -40}, {300, 400});
                s.Add<engine::CanvasSkeleton>();
            });
            c.Child("GroupHeroInfo", [](TreeBuilder& g) {
                Centred(g, {220, 0}, {440, 560});
                TextChild(g, "TextHeroName", {0, 230}, {420, 44}, 30);
                HeroStars::Build(g, "Content/GroupHeroInfo/", {0, 180}, 30);
                // Both badges come from the same code and differ in side and skeleton. SpineRank
                // sits at x -150 and loads "Spine/Summoning/Badges/SpineRank_SkeletonData";
                // SpineFaction sits at x 150.
                for (const char* spine : {"SpineRank", "SpineFaction"})
                    g.Child(spine, [spine](TreeBuilder& s) {
                        Centred(s, {std::string(spine) == "SpineRank" ? -150.f : 150.f, 120}, {90, 90});
                        // The quality and faction badges, one animation for each.
                        s.Add<engine::CanvasSkeleton>([spine](engine::CanvasSkeleton& k) {
                             k.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(
                                 std::string(kSummonBadgeSkeletons) + spine + "_SkeletonData"));
                         }).Add<SpineObject>();
                        // Both fields point at the badge object itself, as it carries the skeleton
                        // and is also the object to show or hide.
                        s.Ref(&SpineObject::m_SkeletonGraphic, "Content/GroupHeroInfo/" + std::string(spine))
                            .Ref(&SpineObject::m_GoMesh, "Content/GroupHeroInfo/" + std::string(spine));
                    });
                TextChild(g, "TextFaction", {0, 70}, {300, 34}, 24);
                ImageChild(g, "ImageClass", {-100, 20}, {48, 48});
                TextChild(g, "TextClass", {40, 20}, {220, 34}, 24);
                g.Child("GroupSkill", [](TreeBuilder& s) {
                    Centred(s, {0, -80}, {420, 100});
                    s.Add<engine::HorizontalLayoutGroup>();
                    // The x offset steps by 100 from -150: index 0 lies at -150, index 1 at -50.
                    // Each button is also given the path of the one description box they share.
                    for (int i = 0; i < kSkillButtons; ++i)
                        SkillTemplates::SkillButtonChild(
                            s, "Content/GroupHeroInfo/GroupSkill/ButtonSkill" + std::to_string(i),
                            {static_cast<float>(i) * 100 - 150, 0}, "Content/BoxSkillDesc");
                });
            });
            // The box is a child of the content, not of the info group, so hiding the group does
            // not hide it; Start switches it off separately.
            SkillTemplates::SkillDescBoxChild(c, "Content/BoxSkillDesc", {220, -200});
            ButtonChild(c, "ButtonClose", {410, 260}, {56, 56});
        });
}
