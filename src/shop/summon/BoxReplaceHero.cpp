/*
 * Runs two boxes for heroes of ten stars or more: one changes the hero into another, paid with
 * five-star heroes, the other breaks it up into lesser ones. In both, setting the hero fills the
 * slots and the stone requirement, and the button checks, asks for confirmation and sends the
 * request. The preview is worked out locally, but heroes leave the inventory just when the reply
 * arrives, which also opens the reward popup. HeroConversion holds the rules and the slide effect
 * that both boxes share.
 */
#include "shop/summon/BoxReplaceHero.h"

#include <string>
#include <utility>

#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "items/fusion/HeroMaterialReturn.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/summon/SummonScrollScene.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemMaterial.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/FusingHeroSlotData.h"
#include "state/models/HeroModel.h"

namespace {

// Both boxes refuse heroes below this star. The return table and the two cost formulas start at
// the same star, so they have to move together.
constexpr int kMinStar = 10;
constexpr float kSlideSeconds = 0.5f;
constexpr const char* kEmergeSound = "_Sfx/hero_emerge_2";
constexpr const char* kRegressSound = "_Sfx/hero_regress";

// The regress return by star.
struct ReturnRow {
    int star;
    HeroConversion::Return give;
};
// Looked up by star, so the order of the rows is free. A star with no row gets an empty Return.
constexpr ReturnRow kReturns[] = {
    {10, {5, 2, 0}}, {11, {6, 3, 0}}, {12, {7, 4, 0}}, {13, {7, 4, 1}}, {14, {8, 4, 2}}, {15, {9, 4, 3}},
};

// The hero keys of the nine-star and the ten-star puppet of a faction.
struct Puppets {
    HeroFaction faction;
    int nine, ten;
};
constexpr Puppets kPuppets[] = {
    {HeroFaction::DARK, 314, 326},     {HeroFaction::LIGHT, 315, 327},  {HeroFaction::SHADOW, 310, 322},
    {HeroFaction::FORTRESS, 311, 323}, {HeroFaction::FOREST, 313, 325}, {HeroFaction::ABYSS, 312, 324},
};
// Used for a faction without a row; it has the same keys as the LIGHT row.
constexpr Puppets kOtherPuppets = {HeroFaction::UNKNOWN, 315, 327};

// The reference points into constant tables that last as long as the program, so it stays valid
// after the call.
const Puppets& PuppetsOf(HeroFaction faction) {
    for (const Puppets& p : kPuppets)
        if (p.faction == faction) return p;
    return kOtherPuppets;
}

// May be null, so callers test it before sending. The returned shared_ptr keeps the sender alive
// during the call.
std::shared_ptr<DataSender> Sender() { return GameContext::GetIntance().dataSender; }

void ClearChildren(const engine::Ref<engine::Transform>& parent) {
    if (!parent) return;
    engine::SceneObject* go = parent->sceneObject();
    // The rising index relies on Destroy leaving the child list unchanged during the loop; if
    // children dropped out at once, every second one would be skipped.
    for (int i = 0; i < go->childCount(); ++i) engine::Destroy(go->GetChild(i));
}

// With no parent, hero or template it adds nothing, so a preview can come out short without
// stopping its caller.
void AddReturnCell(const engine::Ref<engine::Transform>& parent, std::shared_ptr<HeroModel> hero,
                   int number) {
    if (!parent || !hero) return;
    auto tpl = engine::Resources::LoadTemplate(HeroMaterialReturn::kTemplatePath);
    if (!tpl) return;
    engine::SceneObject* cell = engine::Instantiate(tpl, parent->sceneObject(), false);
    if (auto* view = cell ? cell->Get<HeroMaterialReturn>() : nullptr)
        view->SetHeroMaterial(std::move(hero), number);
}

void GoToHeroList() { TeleportEx::Teleport::To(TeleportEx::GateWayID::HeroListNewScene); }

// The result tells whether the popup opened, not what the player chose: that comes later, through
// yes. Declining runs no callback.
bool Confirm(const char* key, std::function<void()> yes) {
    return PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation(key),
                                I2LanguagesHelper::GetTranslation("LBL_HAVE"), std::move(yes),
                                I2LanguagesHelper::GetTranslation("ACTION_NO"), {}) != nullptr;
}

}  // namespace

// ---- Shared rules

HeroConversion::Return HeroConversion::ReturnOfStar(int star) {
    for (const ReturnRow& row : kReturns)
        if (row.star == star) return row.give;
    return {};
}

int HeroConversion::GetHeroKeyPuppet9StarByFaction(HeroFaction faction) { return PuppetsOf(faction).nine; }
int HeroConversion::GetHeroKeyPuppet10StarByFaction(HeroFaction faction) { return PuppetsOf(faction).ten; }

// Lists what a regress gives back, as pairs of hero and count. A count of 0 adds no entry, so star
// 10 lists two kinds of hero and star 13 three.
std::vector<std::pair<std::shared_ptr<HeroModel>, int>> HeroConversion::HeroesReturned(
    const HeroModel& hero) {
    const Return give = ReturnOfStar(hero.m_Star);
    const DbManager& db = DbManager::GetInstance();
    std::vector<std::pair<std::shared_ptr<HeroModel>, int>> out;
    const std::pair<int, int> rows[] = {
        {db.GetKeyHero5StarFromHero10Star(hero.m_HeroKey), give.copies},
        {GetHeroKeyPuppet9StarByFaction(hero.m_Faction), give.puppets9},
        {GetHeroKeyPuppet10StarByFaction(hero.m_Faction), give.puppets10},
    };
    for (const auto& row : rows) {
        if (row.second <= 0) continue;
        auto copy = db.GetHeroModelCopy(row.first);
        // A key without a model is left out; the other rows still go through.
        if (!copy) continue;
        copy->m_Level = 1;
        out.emplace_back(std::move(copy), row.second);
    }
    return out;
}

// The box jumps to the down point, then moves to the up point while it fades in. Either point may
// be missing: without down it starts from where it stands, without up it stays in place.
void HeroConversion::SlideIn(engine::SceneObject* box, engine::SceneObject* down, engine::SceneObject* up) {
    if (!box) return;
    SoundManager::GetInstance().PlaySound(kEmergeSound);
    box->SetActive(true);
    engine::Transform* tf = box->transform();
    if (down) tf->SetAnchoredPosition(down->transform()->anchoredPosition());
    if (up)
        engine::tween::AnchoredMove(tf, up->transform()->anchoredPosition(), kSlideSeconds)
            .SetEase(engine::Ease::OutCirc);
    // The fade needs a CanvasGroup on the box itself; without one just the move runs.
    if (auto* group = box->Get<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        engine::tween::Fade(group, 1, kSlideSeconds);
    }
}

// Takes the hero by non-const reference because its own method hands the gear over. Callers do
// this before they remove the hero from the inventory.
std::vector<ModelObject> HeroConversion::ReturnGear(HeroModel& hero) {
    std::vector<ModelObject> out;
    for (auto& item : hero.ReturnEquipmentAndArtifact()) out.emplace_back(std::move(item));
    return out;
}

// ---- Replace box

int BoxReplaceHero::GetNumberStoneCostRequire(int s) { return s >= 10 && s <= 15 ? s - 5 : 10; }
// Five heroes more per star: 20 at star 10, 30 at star 12, 45 at star 15. A star outside that
// range needs 50.
int BoxReplaceHero::GetNumberHeroReplacementRequire(int s) { return s >= 10 && s <= 15 ? 5 * s - 30 : 50; }

// Returns the text key of the first rule the picks break. keyOut is written only once they have
// passed them all, so the caller's preset value survives a refusal.
const char* BoxReplaceHero::CheckPicks(const std::vector<std::shared_ptr<HeroModel>>& picks,
                                       int numberRequire, const HeroModel& toReplace, int* keyOut) {
    const int n = static_cast<int>(picks.size());
    // Too many picks get through here; ButtonReplaceClick is where the number must match exactly.
    if (n < numberRequire) return "MISC_2_BOX_REPLACE_HERO_CONFIRM_3";
    if (n < 2) return "MISC_2_BOX_REPLACE_HERO_DATA_ERROR";
    // At least two picks are certain here, so front() exists. A null first pick gives -1 and is
    // then refused by the loop, which accepts no null.
    const int key = picks.front() ? picks.front()->m_HeroKey : -1;
    for (const auto& pick : picks)
        if (!pick || pick->m_HeroKey != key) return "MISC_2_BOX_REPLACE_HERO_CONFIRM_4";
    const int key10 = DbManager::GetInstance().GetKeyHero10StarFromHero5Star(key);
    if (key10 < 1) return "MISC_2_BOX_REPLACE_HERO_CONFIRM_5";
    // The copies would turn the hero into the one it already is.
    if (key10 == toReplace.m_HeroKey) return "MISC_2_BOX_REPLACE_HERO_CONFIRM_6";
    if (keyOut) *keyOut = key10;
    return "";
}

void BoxReplaceHero::Start() {
    MonoEventHandler::Start();
    HideEffect();
}

void BoxReplaceHero::HideEffect() {
    if (m_EffectOutput) m_EffectOutput->sceneObject()->SetActive(false);
}

void BoxReplaceHero::SetHeroToReplace(std::shared_ptr<HeroModel> hm) {
    if (!hm) return;
    // A refused hero changes nothing: the one set before stays, with its costs.
    if (hm->m_Star < kMinStar) {
        engine::Debug::Log("----- Invalid hero material, star = " + std::to_string(hm->m_Star));
        return;
    }
    engine::Debug::Log("-------- Hero replace level:" + std::to_string(hm->m_Level) +
                       " , star:" + std::to_string(hm->m_Star) + " ");
    m_HmMaterialInput = hm;
    if (m_HeroMaterialInput) {
        const FusingHeroSlotData data(hm->m_HeroKey, hm->m_Star, 1);
        m_HeroMaterialInput->SetFusingSlotData(&data);
        m_HeroMaterialInput->m_AllowEdit = false;
        m_HeroMaterialInput->SetListHeroIdMaterial({hm->m_HeroId});
    }
    m_StoneCost = GetNumberStoneCostRequire(hm->m_Star);
    m_NumHeroReplacementRequire = GetNumberHeroReplacementRequire(hm->m_Star);
    if (m_Hero5StarInput) {
        // The materials are five-star heroes of the same faction as the hero to replace; a hero of
        // star 11 asks for 25 of them.
        m_Hero5StarInput->SetHeroMaterial(5, hm->m_Faction, m_NumHeroReplacementRequire);
        engine::Ref<BoxReplaceHero> self(this);
        m_Hero5StarInput->m_HeroMaterialPickDoneCb = [self] {
            if (self) self->Hero5StarReplacementInputDone();
        };
    }
    if (m_ItemStoneInput) m_ItemStoneInput->SetItemRequirement(HeroConversion::kRegressionStone, m_StoneCost);
}

// Drops the picks, the preview and the effect but keeps the hero to replace and its costs, so new
// picks can follow directly.
void BoxReplaceHero::ClearOutPut() {
    DeleteMaterialHero5Star();
    ClearChildren(m_TfOutput);
    HideEffect();
}

void BoxReplaceHero::DeleteMaterialHero5Star() {
    if (m_Hero5StarInput) m_Hero5StarInput->ClearFillData();
}

void BoxReplaceHero::Hero5StarReplacementInputDone() {
    // The old preview goes before the checks, so refused picks leave the output empty instead of
    // showing an earlier result.
    ClearChildren(m_TfOutput);
    if (!m_Hero5StarInput || !m_HmMaterialInput) return;
    const auto picks =
        PlayerInventory::GetInstance().GetListHeroModelById(m_Hero5StarInput->m_LstMaterialHeroId);
    int key10 = -1;
    const std::string refusal = CheckPicks(picks, m_NumHeroReplacementRequire, *m_HmMaterialInput, &key10);
    if (!refusal.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation(refusal));
        // ButtonReplaceClick looks at the number of picks and not at their keys, so refused ones
        // must not stay in the slot.
        DeleteMaterialHero5Star();
        HideEffect();
        return;
    }
    m_Hero5StarInput->SetHeroToActiveHeadImage(picks.front()->m_HeroKey);
    CalculateHeroReturn(key10);
    MakeAnimationOutputAppear();
    // Too few stones hold back just the effect. The preview still shows, and the button tests the
    // stones again.
    const bool stones = m_ItemStoneInput && m_ItemStoneInput->HasEnoughMaterial();
    if (m_EffectOutput) {
        m_EffectOutput->sceneObject()->SetActive(stones);
        if (stones && m_EffectOutput->state()) m_EffectOutput->state()->SetAnimation(0, "Active", true);
    }
}

// The preview has the new key with the star and level of the hero put in: a hero of star 12 and
// level 200 shows as the other hero at star 12 and level 200. What the popup shows later comes
// from the reply instead.
void BoxReplaceHero::CalculateHeroReturn(int heroKeyOutput) {
    auto hero = DbManager::GetInstance().GetHeroModelCopy(heroKeyOutput);
    if (!hero || !m_HmMaterialInput) return;
    hero->m_Star = m_HmMaterialInput->m_Star;
    hero->m_Level = m_HmMaterialInput->m_Level;
    AddReturnCell(m_TfOutput, std::move(hero), 1);
}

void BoxReplaceHero::MakeAnimationInputAppear() {
    HeroConversion::SlideIn(m_GoBoxInput.get(), m_GoPointDownInput.get(), m_GoPointUpInput.get());
}

void BoxReplaceHero::MakeAnimationOutputAppear() { StartCoroutine(DelayMakeAnimationOutputAppear()); }

// The box is hidden for 0.2 s, then slides for 0.5 s. The effect goes over to its loop 0.3 s into
// the slide, about 0.5 s after the start, so the loop begins before the box has arrived.
engine::Routine BoxReplaceHero::DelayMakeAnimationOutputAppear() {
    if (m_GoBoxOutPut) m_GoBoxOutPut->SetActive(false);
    co_await engine::WaitForSeconds{0.2f};
    HeroConversion::SlideIn(m_GoBoxOutPut.get(), m_GoPointDownOutput.get(), m_GoPointUpOutput.get());
    co_await engine::WaitForSeconds{0.3f};
    if (m_EffectOutput && m_EffectOutput->state()) m_EffectOutput->state()->SetAnimation(0, "Loop", true);
}

void BoxReplaceHero::ButtonReplaceClick() {
    if (!m_Hero5StarInput || !m_HmMaterialInput) return;
    // The exact number is needed, since a slot still being filled, or just cleared, holds fewer.
    if (static_cast<int>(m_Hero5StarInput->m_LstMaterialHeroId.size()) != m_NumHeroReplacementRequire) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_BOX_REPLACE_HERO_CONFIRM"));
        return;
    }
    if (!m_ItemStoneInput || !m_ItemStoneInput->HasEnoughMaterial()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_DESC_NOT_ENOUGH_RESOURCE_2"));
        return;
    }
    engine::Ref<BoxReplaceHero> self(this);
    Confirm("MISC_2_BOX_REPLACE_HERO_CONFIRM_2", [self] {
        // The answer comes some time after the click, so the box, slot and hero are tested again.
        if (!self || !self->m_Hero5StarInput || !self->m_HmMaterialInput) return;
        // Kept before sending because OnReplaced removes these very heroes and does not look for
        // their ids in the reply. As a copy, the list is not touched by later changes to the slot.
        self->m_LstHeroId5StarMaterial = self->m_Hero5StarInput->m_LstMaterialHeroId;
        if (auto sender = Sender())
            sender->HeroAwakenReplace(self->m_HmMaterialInput->m_HeroId, self->m_LstHeroId5StarMaterial);
    });
}

void BoxReplaceHero::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::HERO_AWAKEN_REPLACE_RETURN) OnReplaced(data);
}

// The first vector of the reply holds the hero's id, key, level and star, the second the rewards.
// The popup lists the new hero first, then the gear of the spent heroes, then the rewards.
void BoxReplaceHero::OnReplaced(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list || list->aVector().size() < 2) return;
    const std::vector<int64_t>& head = list->aVector()[0].aLong();
    const std::vector<int64_t>& reward = list->aVector()[1].aLong();
    std::string printed;
    for (int64_t n : head) printed += std::to_string(n) + " ";
    printed += "| ";
    for (int64_t n : reward) printed += std::to_string(n) + " ";
    engine::Debug::Log("------- Data hero replace return:" + printed);
    // Tested before the inventory is touched: a reply that is too short removes no hero and leaves
    // the list of materials as it was.
    if (head.size() < 4) {
        engine::Debug::Log("------- Replace return without its hero id, key, level and star");
        return;
    }
    const int64_t heroId = head[0];
    std::vector<ModelObject> shown;
    // An unknown key just leaves the hero out of the popup; the materials are still removed and
    // the rewards shown.
    if (auto hero = DbManager::GetInstance().GetHeroModelCopy(head[1])) {
        hero->m_Level = static_cast<int>(head[2]);
        hero->m_Star = static_cast<int>(head[3]);
        shown.emplace_back(std::move(hero));
    }
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    for (int64_t id : m_LstHeroId5StarMaterial) {
        // The gear has to be collected before the removal below, after which the hero can't be
        // looked up by its id.
        if (auto material = inventory.GetHeroModelById(id))
            for (ModelObject& item : HeroConversion::ReturnGear(*material)) shown.push_back(std::move(item));
        inventory.RemoveHeroModel(id);
    }
    // Emptied so that another reply does not go through the same ids again.
    m_LstHeroId5StarMaterial.clear();
    if (auto rewards = BonusModel::ParseBonusReceived(reward, true))
        for (ModelObject& item : rewards->ToListModelObject(false)) shown.push_back(std::move(item));
    auto model = std::make_shared<BonusModel>();
    model->m_LstObjectModelExtra = std::move(shown);
    CollectionHeroHelper::ResetHeroEpicEquiByHeroId(inventory.GetListHeroModel(false), heroId);
    SoundManager::GetInstance().PlaySound(kRegressSound);
    PopupShowBonusEffect* popup = PopupShowBonusEffect::ShowUp(model);
    // The hero built above is for the popup and is not put in the inventory; the hero's current
    // data is asked from the server.
    if (auto sender = Sender()) sender->HeroRequestInfo(std::vector<int64_t>{heroId});
    // Closing the popup leads to the hero list. If the popup did not open, the player stays here.
    if (popup) popup->m_CloseClickCb = GoToHeroList;
}

// ---- Regress box

void BoxRegressHero::SetHeroToRegress(std::shared_ptr<HeroModel> hm) {
    if (!hm) return;
    if (hm->m_Star < kMinStar) {
        engine::Debug::Log("----- Invalid hero material, star = " + std::to_string(hm->m_Star));
        return;
    }
    m_HmMaterialInput = hm;
    if (m_HeroMaterialInput) {
        const FusingHeroSlotData data(hm->m_HeroKey, hm->m_Star, 1);
        m_HeroMaterialInput->SetFusingSlotData(&data);
        m_HeroMaterialInput->m_AllowEdit = false;
        m_HeroMaterialInput->SetListHeroIdMaterial({hm->m_HeroId});
    }
    // The cost does not depend on the star here, unlike in the replace box: m_StoneCost is used as
    // it stands.
    if (m_ItemStoneInput) m_ItemStoneInput->SetItemRequirement(HeroConversion::kRegressionStone, m_StoneCost);
    CalculateHeroReturn();
    const bool stones = m_ItemStoneInput && m_ItemStoneInput->HasEnoughMaterial();
    if (m_SpineOutPut) {
        m_SpineOutPut->sceneObject()->SetActive(stones);
        if (stones && m_SpineOutPut->state()) m_SpineOutPut->state()->SetAnimation(0, "Idle", true);
    }
}

void BoxRegressHero::CalculateHeroReturn() {
    // The cells are cleared first, so setting another hero replaces the preview instead of adding
    // to it.
    ClearChildren(m_TfOutput);
    if (!m_HmMaterialInput) return;
    for (auto& [hero, number] : HeroConversion::HeroesReturned(*m_HmMaterialInput)) {
        const int count = number;
        AddReturnCell(m_TfOutput, hero, count);
    }
}

// Both boxes slide in together, without the wait that the replace box puts before its output.
void BoxRegressHero::MakeAppearAnimation() {
    HeroConversion::SlideIn(m_GoBoxInput.get(), m_GoPointDownInput.get(), m_GoPointUpInput.get());
    HeroConversion::SlideIn(m_GoBoxOutPut.get(), m_GoPointDownOutput.get(), m_GoPointUpOutput.get());
}

void BoxRegressHero::ButtonRegressClick() {
    if (!m_HmMaterialInput) return;
    if (!m_ItemStoneInput || !m_ItemStoneInput->HasEnoughMaterial()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    engine::Ref<BoxRegressHero> self(this);
    Confirm("MISC_2_BOX_REGRESS_HERO", [self] {
        // Tested again because the hero may have been taken out, or the box closed, while the
        // question was open.
        if (!self || !self->m_HmMaterialInput) return;
        if (auto sender = Sender()) sender->HeroAwakenRegress(self->m_HmMaterialInput->m_HeroId);
    });
}

void BoxRegressHero::DeleteMaterialHeroInput() {
    if (m_HeroMaterialInput) m_HeroMaterialInput->ClearSlot();
    // The button and the reply handler both do nothing while this is null, so an emptied slot
    // can't start a regress.
    m_HmMaterialInput = nullptr;
    ClearChildren(m_TfOutput);
}

void BoxRegressHero::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    // The reply is matched to the hero still held here; with none set it is passed over.
    if (eventId != DataSender::HERO_AWAKEN_REGRESS || !m_HmMaterialInput) return;
    auto model = BonusModel::ParseBonusReceived(SummonScrollScene::Numbers(data), true);
    // Without readable rewards an empty model takes their place, so the returned gear still gets
    // its popup and the hero is still removed.
    if (!model) model = std::make_shared<BonusModel>();
    const int64_t heroId = m_HmMaterialInput->m_HeroId;
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    if (auto hero = inventory.GetHeroModelById(heroId))
        model->m_LstObjectModelExtra = HeroConversion::ReturnGear(*hero);
    // Comes after the gear has been collected, since the lookup above needs the hero to be in the
    // inventory.
    inventory.RemoveHeroModel(heroId);
    // With the hero let go, a repeated reply stops at the first check and the button sends nothing
    // for a hero that no longer exists.
    m_HmMaterialInput = nullptr;
    PopupShowBonusEffect* popup = PopupShowBonusEffect::ShowUp(model);
    SoundManager::GetInstance().PlaySound(kRegressSound);
    if (popup) popup->m_CloseClickCb = GoToHeroList;
}
