/*
 * Collects the ids of the heroes a player puts into one slot. SetFusingSlotData turns slot data
 * into a requirement, either one hero or a star and faction, and passes it to the matching
 * SetHeroMaterial overload, which resets the choice and redraws. A tap offers the heroes from
 * GetCandidates, and the answer travels through OnListHeroesSelected to SetListHeroIdMaterial,
 * which stores it and calls the owner back. m_HeroModelRequire doubles as the sign that a
 * requirement is set: while it is null, taps are ignored and the slot is never full.
 */
#include "items/fusion/HeroMaterialSlot.h"

#include <algorithm>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "heroes/HeroStars.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "items/fusion/MaterialWidgetParts.h"
#include "state/items/PlayerInventory.h"
#include "state/models/FusingHeroSlotData.h"
#include "state/models/HeroModel.h"

namespace {

// The shard picture of a generic requirement: 20000 for 4 stars, 10000 for 3, 30000 otherwise.
int GenericShardKey(int heroStar) {
    if (heroStar == 4) return 20000;
    if (heroStar == 3) return 10000;
    return 30000;
}

// Join("", "Stars") gives "Stars" and Join("A", "Stars") gives "A/Stars", so no path starts with a
// slash.
std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

}  // namespace

// Adds the components and children but does not place the root itself, so the caller must position
// and size it.
void HeroMaterialSlot::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>().Add<engine::Button>().Add<HeroMaterialSlot>();
    ImageChild(b, "ImageHeroHeadBw", {0, 10}, {100, 100});
    ImageChild(b, "ImageHeroHead", {0, 10}, {100, 100});
    ImageChild(b, "ImageFaction", {-40, 50}, {30, 30});
    TextChild(b, "TextHeroKey", {0, 10}, {100, 30}, 18);
    TextChild(b, "TextNumber", {0, -55}, {100, 30}, 22);
    HeroStars::Build(b, path.empty() ? "" : path + "/", {0, -30}, 16);
    b.Child("GoNameTag", [](engine::TreeBuilder& tag) {
        Centred(tag, {0, 70}, {140, 30});
        // The tag starts hidden; SetHeroMaterial for a particular hero turns it on if
        // m_ShowNameTag is set.
        tag.Active(false);
        TextChild(tag, "TextHeroName", {0, 0}, {140, 30}, 18);
    });
    ImageChild(b, "GoIconPlus", {0, 10}, {40, 40});
    // Dereferences the child without a test, so the plus picture must be created first and keep
    // this name.
    Faces::Set(*b.object()->FindChild("GoIconPlus")->Get<engine::Image>(), Faces::kPlus);
    b.Ref(&HeroMaterialSlot::m_ImageHeroHead, Join(path, "ImageHeroHead"))
        .Ref(&HeroMaterialSlot::m_ImageHeroHeadBw, Join(path, "ImageHeroHeadBw"))
        .Ref(&HeroMaterialSlot::m_ImageFaction, Join(path, "ImageFaction"))
        .Ref(&HeroMaterialSlot::m_TextHeroKey, Join(path, "TextHeroKey"))
        .Ref(&HeroMaterialSlot::m_TextNumber, Join(path, "TextNumber"))
        .Ref(&HeroMaterialSlot::m_HeroStars, Join(path, "Stars"))
        .Ref(&HeroMaterialSlot::m_GoNameTag, Join(path, "GoNameTag"))
        .Ref(&HeroMaterialSlot::m_TextHeroName, Join(path, "GoNameTag/TextHeroName"))
        .Ref(&HeroMaterialSlot::m_GoIconPlus, Join(path, "GoIconPlus"));
    FrameTemplates::BindClick(b, path, &HeroMaterialSlot::OnClick);
}

void HeroMaterialSlot::Awake() {
    if (m_TextHeroKey) m_TextHeroKey->sceneObject()->SetActive(false);
    engine::Ref<HeroMaterialSlot> self(this);
    m_ActionCheckFillIn = std::make_shared<ActionRepeatTimer>(MaterialWidgetParts::kCheckInterval, [self] {
        // The test of the Ref keeps a late check from touching a slot that is gone.
        if (self) self->CheckToShowIconPlus();
    });
    m_ActionCheckFillIn->CallTheDelegate();
}

void HeroMaterialSlot::Update() {
    if (m_ActionCheckFillIn) m_ActionCheckFillIn->UpdateTimer(engine::Time::deltaTime());
}

// Null data is logged and changes nothing, so the previous requirement and choice stay.
void HeroMaterialSlot::SetFusingSlotData(const FusingHeroSlotData* slotData) {
    if (!slotData) {
        engine::Debug::Log("------ Error: NULL slot fusing data");
        return;
    }
    heroKey = slotData->m_HeroKey;
    // A key below 1 takes the star and faction route; otherwise the hero is looked up by its key.
    if (slotData->m_HeroKey < 1) {
        SetHeroMaterial(slotData->m_HeroStar, slotData->m_HeroFaction, slotData->m_NumberRequire);
        return;
    }
    // A copy is asked for because the star may be overwritten below, which must not reach the
    // model in the database.
    auto hero = DbManager::GetInstance().GetHeroModelCopy(slotData->m_HeroKey);
    if (!hero) return;
    // A star of 0 or less keeps the hero's own star. With slot star 6 on a 5-star hero, the slot
    // draws 6.
    if (slotData->m_HeroStar > 0) hero->m_Star = slotData->m_HeroStar;
    SetHeroMaterial(hero, slotData->m_NumberRequire);
}

// Requires one particular hero. The slot keeps a share of the model, and a null model leaves
// everything as it was. Earlier ids are dropped without calling the done callback.
void HeroMaterialSlot::SetHeroMaterial(std::shared_ptr<HeroModel> hm, int numberRequire) {
    if (!hm) return;
    if (m_GoNameTag) m_GoNameTag->SetActive(m_ShowNameTag);
    if (m_ShowNameTag && m_TextHeroName) m_TextHeroName->SetText(hm->m_HeroName);
    m_LstMaterialHeroId.clear();
    // hm is empty after this move, so its name is read above and the lines below go through
    // m_HeroModelRequire.
    m_HeroModelRequire = std::move(hm);
    m_NumHeroRequire = numberRequire;
    m_HeroKeyRequire = m_HeroModelRequire->m_HeroKey;
    if (m_TextHeroKey) m_TextHeroKey->SetText("");
    SetNumberFillIn(0, numberRequire);
    auto head = ResourceHelper::LoadHeroHeadSprite(m_HeroKeyRequire);
    if (m_ImageHeroHead) m_ImageHeroHead->SetSprite(head);
    if (m_ImageHeroHeadBw) m_ImageHeroHeadBw->SetSprite(head);
    if (m_ImageFaction) {
        m_ImageFaction->sceneObject()->SetActive(true);
        m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(m_HeroModelRequire->m_Faction, 0));
    }
    if (m_HeroStars) m_HeroStars->SetStarNew(m_HeroModelRequire->m_Star);
    MaterialWidgetParts::ShowFull(m_ImageHeroHead, m_ImageHeroHeadBw, false);
}

void HeroMaterialSlot::SetHeroMaterial(int heroStar, HeroFaction faction, int numberRequire) {
    if (m_GoNameTag) m_GoNameTag->SetActive(false);
    m_LstMaterialHeroId.clear();
    // A made-up model carries the star and faction. It also keeps m_HeroModelRequire non-null,
    // which OnClick, GetCandidates and the full check rely on; key -1 marks it as no particular
    // hero.
    m_HeroModelRequire = std::make_shared<HeroModel>();
    m_HeroModelRequire->m_HeroKey = -1;
    m_HeroModelRequire->m_Star = heroStar;
    m_HeroModelRequire->m_Faction = faction;
    m_NumHeroRequire = numberRequire;
    m_HeroKeyRequire = -1;
    SetNumberFillIn(0, numberRequire);
    auto picture = ResourceHelper::LoadItemShardSprite(GenericShardKey(heroStar));
    if (m_ImageHeroHead) m_ImageHeroHead->SetSprite(picture);
    if (m_ImageHeroHeadBw) m_ImageHeroHeadBw->SetSprite(picture);
    if (m_ImageFaction) {
        // UNKNOWN stands for any faction, so there is no icon to show; GetCandidates reads it the
        // same way.
        const bool any = faction == HeroFaction::UNKNOWN;
        m_ImageFaction->sceneObject()->SetActive(!any);
        if (!any) m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(faction, 0));
    }
    if (m_HeroStars) m_HeroStars->SetStarNew(heroStar);
    MaterialWidgetParts::ShowFull(m_ImageHeroHead, m_ImageHeroHeadBw, false);
}

// Neither the length nor the heroes are checked here. A list longer than required is stored but
// does not count as full, because the comparison is for equality.
void HeroMaterialSlot::SetListHeroIdMaterial(const std::vector<int64_t>& lstHeroId) {
    m_LstMaterialHeroId = lstHeroId;
    const int count = static_cast<int>(m_LstMaterialHeroId.size());
    MaterialWidgetParts::ShowFull(m_ImageHeroHead, m_ImageHeroHeadBw, count == m_NumHeroRequire);
    SetNumberFillIn(count, m_NumHeroRequire);
    // Runs once the ids, pictures and counter are up to date, so the owner can read the new state
    // from inside the callback.
    if (m_HeroMaterialPickDoneCb) m_HeroMaterialPickDoneCb();
    CheckToShowIconPlus();
}

bool HeroMaterialSlot::IsHeroFillInMetTheRequirement() const {
    return m_HeroModelRequire && static_cast<int>(m_LstMaterialHeroId.size()) == m_NumHeroRequire;
}

// Empties the choice and keeps the requirement, so the slot can be filled again. The plus mark
// follows at the next timer check.
void HeroMaterialSlot::ClearFillData() {
    MaterialWidgetParts::ShowFull(m_ImageHeroHead, m_ImageHeroHeadBw, false);
    m_LstMaterialHeroId.clear();
    SetNumberFillIn(0, m_NumHeroRequire);
}

// The counter is blanked last because ClearFillData writes "0/n" into it. The requirement stays,
// so a tap still opens the picker.
void HeroMaterialSlot::ClearSlot() {
    ClearFillData();
    if (m_TextNumber) m_TextNumber->SetText("");
}

void HeroMaterialSlot::SetHeroToActiveHeadImage(int heroKeyShown) {
    if (m_ImageHeroHead) m_ImageHeroHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(heroKeyShown));
}

HeroMaterialSlot::HeroList HeroMaterialSlot::GetCandidates() const {
    HeroList candidates;
    if (!m_HeroModelRequire) return candidates;
    const auto& all = PlayerInventory::GetInstance().GetListHeroModel(true);
    // The slot passes its own index so that the owner can leave this slot's ids out of the answer;
    // otherwise its current heroes would vanish from the picker.
    const std::vector<int64_t> exclude = m_FunctionGetListHeroIdNeedFilter
                                             ? m_FunctionGetListHeroIdNeedFilter(m_SlotIndex)
                                             : std::vector<int64_t>{};
    const bool generic = m_HeroKeyRequire < 1;
    for (const auto& hero : all) {
        if (!hero) continue;
        if (generic) {
            // The star must match exactly. A requirement of 4 stars and UNKNOWN takes 4-star
            // heroes of any faction and passes over 5-star ones.
            if (hero->m_Star != m_HeroModelRequire->m_Star) continue;
            if (m_HeroModelRequire->m_Faction != HeroFaction::UNKNOWN &&
                hero->m_Faction != m_HeroModelRequire->m_Faction)
                continue;
        } else if (hero->m_HeroKey != m_HeroKeyRequire) {
            continue;
        }
        if (std::find(exclude.begin(), exclude.end(), hero->m_HeroId) != exclude.end()) continue;
        candidates.push_back(hero);
    }
    return candidates;
}

void HeroMaterialSlot::OnClick() {
    if (!m_AllowEdit || !m_HeroModelRequire) return;
    PopupSelectHero* picker =
        PopupSelectHero::ShowUp(GetCandidates(), m_LstMaterialHeroId, m_NumHeroRequire, true);
    if (!picker) return;
    // Hands the picker the key from the slot data, which is separate from m_HeroKeyRequire.
    picker->m_heroKeySelected = heroKey;
    // The picker may still answer after the slot is destroyed, so the callback tests a Ref instead
    // of using this.
    engine::Ref<HeroMaterialSlot> self(this);
    picker->SetHeroesDidSelectCallback([self](const HeroList& heroes) {
        if (self) self->OnListHeroesSelected(heroes);
    });
}

void HeroMaterialSlot::OnListHeroesSelected(const HeroList& heroes) {
    std::vector<int64_t> ids;
    // A pick above the required number is refused and the old ids stay; a smaller or empty one
    // replaces them.
    if (MaterialWidgetParts::PickedIds(heroes, m_NumHeroRequire, ids)) SetListHeroIdMaterial(ids);
}

void HeroMaterialSlot::SetNumberFillIn(int numFillIn, int numRequire) {
    MaterialWidgetParts::SetCounter(m_TextNumber, numFillIn, numRequire);
}

// Called by the timer and after each new list, so the mark also catches up with changes that do
// not refresh it themselves, such as clearing.
void HeroMaterialSlot::CheckToShowIconPlus() {
    MaterialWidgetParts::ShowPlus(m_GoIconPlus, !IsHeroFillInMetTheRequirement());
}
