/*
 * Lets the player fill a hero requirement: SetHeroRequirement draws it and empties the list, a tap
 * opens a picker on the owned heroes that match, and the picked ids come back through
 * OnListHeroesSelected into SetListHeroIdMaterial. That method stores them, redraws and notifies
 * the owner. The widget counts as full when the number of stored ids equals the required number.
 * Its pictures and counter change at once on each of these steps, while the plus mark is also
 * rechecked by a repeating timer driven from Update.
 */
#include "items/fusion/HeroMaterialInput.h"

#include <algorithm>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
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
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {
constexpr int kAny = HeroMaterialRequirement::kAny;
}  // namespace

void HeroMaterialInput::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { Build(b, ""); });
}

// Builds the widget on b, either as a template root (empty path) or nested inside a larger
// template. References are resolved from the template root, so a nested path is put before each
// child name: "A" gives "A/ImageHeroHead".
void HeroMaterialInput::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    const std::string at = path.empty() ? "" : path + "/";
    Centred(b, {0, 0}, {130, 150});
    b.Add<engine::Image>().Add<engine::Button>().Add<HeroMaterialInput>();
    ImageChild(b, "ImageHeroHeadBw", {0, 10}, {100, 100});
    ImageChild(b, "ImageHeroHead", {0, 10}, {100, 100});
    ImageChild(b, "ImageFaction", {-40, 50}, {30, 30});
    ImageChild(b, "ImageClazz", {40, 50}, {30, 30});
    TextChild(b, "TextNumber", {0, -55}, {100, 30}, 22);
    HeroStars::Build(b, at, {0, -30}, 16);
    ImageChild(b, "GoIconPlus", {0, 10}, {40, 40});
    // The found child is dereferenced without a test, so it must already have been created above
    // under exactly this name.
    Faces::Set(*b.object()->FindChild("GoIconPlus")->Get<engine::Image>(), Faces::kPlus);
    b.Ref(&HeroMaterialInput::m_ImageHeroHead, at + "ImageHeroHead")
        .Ref(&HeroMaterialInput::m_ImageHeroHeadBw, at + "ImageHeroHeadBw")
        .Ref(&HeroMaterialInput::m_ImageFaction, at + "ImageFaction")
        .Ref(&HeroMaterialInput::m_ImageClazz, at + "ImageClazz")
        .Ref(&HeroMaterialInput::m_TextNumber, at + "TextNumber")
        .Ref(&HeroMaterialInput::m_HeroStars, at + "Stars")
        .Ref(&HeroMaterialInput::m_GoIconPlus, at + "GoIconPlus");
    FrameTemplates::BindClick(b, path, &HeroMaterialInput::OnClick);
}

void HeroMaterialInput::Awake() {
    engine::Ref<HeroMaterialInput> self(this);
    // The callback holds a Ref and tests it, so a check does nothing once the widget is gone.
    m_ActionCheckFillIn = std::make_shared<ActionRepeatTimer>(MaterialWidgetParts::kCheckInterval, [self] {
        if (self) self->CheckToShowIconPlus();
    });
    m_ActionCheckFillIn->CallTheDelegate();
}

void HeroMaterialInput::Update() {
    if (m_ActionCheckFillIn) m_ActionCheckFillIn->UpdateTimer(engine::Time::deltaTime());
}

// Replaces the requirement and drops the ids chosen for the old one. The done callback is not
// called, so an owner that tracks the fill state must refresh itself after this.
void HeroMaterialInput::SetHeroRequirement(const HeroMaterialRequirement& req) {
    m_LstInsertedMaterialHeroId.clear();
    _matRequirement = req;
    m_HasRequirement = true;
    auto show = [](const engine::Ref<engine::Image>& image, bool on) {
        if (image) image->sceneObject()->SetActive(on);
    };
    // A key below 1 means a description instead of one hero: a shard picture stands in for the
    // head, and an icon is shown just for the parts that are not kAny.
    if (req.m_HeroKey < 1) {
        // 4 stars, or no star given, picks 20000; 5 stars picks 30000.
        auto picture = ResourceHelper::LoadItemShardSprite(req.m_HeroStar < 5 ? 20000 : 30000);
        if (m_ImageHeroHead) m_ImageHeroHead->SetSprite(picture);
        if (m_ImageHeroHeadBw) m_ImageHeroHeadBw->SetSprite(picture);
        const bool anyClass = static_cast<int>(req.m_HeroClazz) == kAny;
        show(m_ImageClazz, !anyClass);
        if (!anyClass && m_ImageClazz)
            m_ImageClazz->SetSprite(ResourceHelper::LoadClassSprite(req.m_HeroClazz));
        const bool anyFaction = static_cast<int>(req.m_HeroFaction) == kAny;
        show(m_ImageFaction, !anyFaction);
        if (!anyFaction && m_ImageFaction)
            m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(req.m_HeroFaction, 0));
        if (m_HeroStars) {
            // A star below 1 means any star, so the star row is hidden instead of being drawn with
            // zero.
            m_HeroStars->sceneObject()->SetActive(req.m_HeroStar >= 1);
            if (req.m_HeroStar >= 1) m_HeroStars->SetStarNew(req.m_HeroStar);
        }
    } else if (auto hero = DbManager::GetInstance().GetHeroModel(req.m_HeroKey)) {
        // For a particular hero the faction and star shown come from its database model; those
        // fields of the requirement are not read. The class icon is hidden, since an earlier
        // requirement may have left it on.
        auto head = ResourceHelper::LoadHeroHeadSprite(req.m_HeroKey);
        if (m_ImageHeroHead) m_ImageHeroHead->SetSprite(head);
        if (m_ImageHeroHeadBw) m_ImageHeroHeadBw->SetSprite(head);
        show(m_ImageFaction, true);
        if (m_ImageFaction) m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(hero->m_Faction, 0));
        show(m_ImageClazz, false);
        if (m_HeroStars) {
            m_HeroStars->sceneObject()->SetActive(true);
            m_HeroStars->SetStarNew(hero->m_Star);
        }
    }
    MaterialWidgetParts::ShowFull(m_ImageHeroHead, m_ImageHeroHeadBw, false);
    MaterialWidgetParts::ShowPlus(m_GoIconPlus, true);
    SetNumberFillIn(0, req.m_Number);
}

// Equality is needed, not at least: with 3 required, 2 ids or 4 ids are both unmet. Without a
// requirement the answer is false.
bool HeroMaterialInput::IsHeroFillInMetTheRequirement() const {
    return m_HasRequirement &&
           static_cast<int>(m_LstInsertedMaterialHeroId.size()) == _matRequirement.m_Number;
}

// Empties the choice but keeps the requirement, so the counter falls back to, say, "0/3". The plus
// mark is left to the next timer check, and the done callback is not called.
void HeroMaterialInput::ClearFillData() {
    MaterialWidgetParts::ShowFull(m_ImageHeroHead, m_ImageHeroHeadBw, false);
    m_LstInsertedMaterialHeroId.clear();
    SetNumberFillIn(0, m_HasRequirement ? _matRequirement.m_Number : 0);
}

// Takes the list as given, without checking its length or whether the heroes match;
// OnListHeroesSelected does the length check for picks.
void HeroMaterialInput::SetListHeroIdMaterial(const std::vector<int64_t>& lstHeroId) {
    m_LstInsertedMaterialHeroId = lstHeroId;
    const int count = static_cast<int>(m_LstInsertedMaterialHeroId.size());
    const int need = m_HasRequirement ? _matRequirement.m_Number : 0;
    MaterialWidgetParts::ShowFull(m_ImageHeroHead, m_ImageHeroHeadBw, m_HasRequirement && count == need);
    SetNumberFillIn(count, need);
    // The callback runs after the ids, pictures and counter are updated, so an owner that calls
    // IsHeroFillInMetTheRequirement from it gets the new answer.
    if (m_HeroMaterialPickDoneCb) m_HeroMaterialPickDoneCb();
    CheckToShowIconPlus();
}

void HeroMaterialInput::SetNumberFillIn(int numFillIn, int numRequire) {
    MaterialWidgetParts::SetCounter(m_TextNumber, numFillIn, numRequire);
}

void HeroMaterialInput::SetHeroToActiveHeadImage(int heroKey) {
    if (m_ImageHeroHead) m_ImageHeroHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(heroKey));
}

void HeroMaterialInput::CheckToShowIconPlus() {
    MaterialWidgetParts::ShowPlus(m_GoIconPlus, !IsHeroFillInMetTheRequirement());
}

HeroMaterialInput::HeroList HeroMaterialInput::GetCandidates() const {
    if (!m_HasRequirement) return {};
    const auto& req = _matRequirement;
    // The filters and the erase below work on this local list, not on the inventory's own.
    HeroList list = PlayerInventory::GetInstance().GetListHeroModel(true);
    // A key decides alone; star, faction and class narrow the list only when there is no key. With
    // star 5 and both others kAny, every 5-star hero stays.
    if (req.m_HeroKey >= 1) {
        list = CollectionHeroHelper::FilterByKey(list, req.m_HeroKey);
    } else {
        if (req.m_HeroStar >= 1) list = CollectionHeroHelper::FilterByStar(list, req.m_HeroStar);
        if (static_cast<int>(req.m_HeroFaction) != kAny)
            list = CollectionHeroHelper::FilterByFaction(list, req.m_HeroFaction, false);
        if (static_cast<int>(req.m_HeroClazz) != kAny)
            list = CollectionHeroHelper::FilterByClass(list, req.m_HeroClazz, false);
    }
    if (!m_FunctionGetListHeroIdNeedFilter) return list;
    const std::vector<int64_t> exclude = m_FunctionGetListHeroIdNeedFilter();
    // Null entries are removed along with the excluded ids, and the test for null comes first
    // because the id is read through the pointer.
    std::erase_if(list, [&](const auto& hero) {
        return !hero || std::find(exclude.begin(), exclude.end(), hero->m_HeroId) != exclude.end();
    });
    return list;
}

void HeroMaterialInput::OnClick() {
    if (!m_AllowEdit || !m_HasRequirement) return;
    // The current ids are handed over with the candidates and the required number, so the picker
    // knows what is already placed.
    PopupSelectHero* picker =
        PopupSelectHero::ShowUp(GetCandidates(), m_LstInsertedMaterialHeroId, _matRequirement.m_Number, true);
    if (!picker) return;
    // The popup may outlive this widget, so its callback keeps a Ref and tests it before use.
    engine::Ref<HeroMaterialInput> self(this);
    picker->SetHeroesDidSelectCallback([self](const HeroList& heroes) {
        if (self) self->OnListHeroesSelected(heroes);
    });
}

void HeroMaterialInput::OnListHeroesSelected(const HeroList& heroes) {
    std::vector<int64_t> ids;
    // Too many picks leave the earlier choice as it was. Fewer are accepted: 2 of 3 shows "2/3" in
    // red with the grey picture.
    if (MaterialWidgetParts::PickedIds(heroes, _matRequirement.m_Number, ids)) SetListHeroIdMaterial(ids);
}
