/*
 * Runs the panel that takes heroes of 10 stars and more further, showing a box that fits the
 * hero's star and the server's settings. SetHeroModel chooses between the enable box, a Lua panel
 * and the max-star notice; LoadEnableBox turns the condition set of the next star into material
 * slots and fills what it can. The slots call back into the panel to learn which hero ids are
 * taken. ButtonAwakenClick checks the chosen materials and the tier, while ButtonRegressClick
 * leads to the replace scene, asking to unlock a locked hero first. RegisterTemplate must have run
 * before Open can find the panel.
 */
#include "heroes/info/PanelHeroEnable.h"

#include <algorithm>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/GateWayID.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/utils/ResourceType.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/AutoWarningResource.h"
#include "frame/widgets/TouchAndReleaseHandler.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/HeroStars.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "heroes/info/HeroAwakenData.h"
#include "heroes/info/HeroMaterialPanels.h"
#include "heroes/info/PanelHeroInfo.h"
#include "home/HubEntries.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "lua/LuaBehaviour.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/FusingHeroSlotData.h"
#include "state/models/HeroModel.h"
#include "state/models/SkillModel.h"

namespace {

// The built-in upgrade panel runs nothing of its own; the downloaded one (bundle 115) brings the feature.
constexpr const char* kBuiltInEpSao =
    "function start()\n"
    "    print('PanelEpSao: built-in copy')\n"
    "end\n";

// The recipe entry a condition asks for; nullopt for a type the panel does not know.
std::optional<FusingHeroSlotData> EntryOf(const AwakenCondition& condition, const HeroModel& hero) {
    // The four types differ in what is fixed: the first names one hero key at 5 stars, the second
    // takes its star from the condition and its faction from the hero, and the last two fix the
    // star at 9 or 10 and accept any faction.
    switch (condition.m_ContiditionType) {
        case AwakenConditionType::SameHero5Star:
            // The required hero is another form of this same hero, so its key is derived from the
            // hero's key through the table.
            return FusingHeroSlotData(
                static_cast<int64_t>(DbManager::GetInstance().GetKeyHero5StarFromHero10Star(hero.m_HeroKey)),
                5, condition.m_NumberRequire);
        case AwakenConditionType::SameFactionHero:
            return FusingHeroSlotData(condition.m_HeroStar, hero.m_Faction, condition.m_NumberRequire);
        case AwakenConditionType::AnyFaction9Star:
            return FusingHeroSlotData(9, HeroFaction::UNKNOWN, condition.m_NumberRequire);
        case AwakenConditionType::AnyFaction10Star:
            return FusingHeroSlotData(10, HeroFaction::UNKNOWN, condition.m_NumberRequire);
    }
    return std::nullopt;
}

}  // namespace

void PanelHeroEnable::RegisterTemplate() {
    using namespace DialogTemplates;
    // The script is stored under the path that the Lua template loads from when it is built, so
    // both have to use the same constant.
    engine::Resources::Register<engine::TextAsset>(kBuiltInEpSaoScript,
                                                   engine::TextAsset::FromText("PanelEpSao", kBuiltInEpSao));
    engine::Templates::Register(kPanelEpSaoPath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<LuaBehaviour>([](LuaBehaviour& lua) {
            lua.luaScript = engine::Resources::TryLoad<engine::TextAsset>(kBuiltInEpSaoScript);
        });
    });
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, {700, 560});
        b.Add<engine::Image>().Add<PanelHeroEnable>();
        ButtonChild(b, "ButtonClose", {330, 260}, {56, 56});
        TextChild(b, "TextMaterial", {0, 230}, {600, 36}, 24);
        b.Child("EnableBox", [](engine::TreeBuilder& box) {
            // The enable box and the other boxes start hidden; nothing of them shows until
            // SetHeroModel has picked one through ShowOnly or LoadPanelEpSao.
            box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
            box.Child("Next", [](engine::TreeBuilder& c) {
                Centred(c, {0, 180}, {200, 30});
                HeroStars::Build(c, "EnableBox/Next/", {0, 0}, 20);
            });
            TextChild(box, "TextLevelMax", {-150, 140}, {260, 36}, 22);
            box.Child("TextPromotionStone", [](engine::TreeBuilder& t) {
                Centred(t, {150, 140}, {260, 36});
                // The label takes no raycasts, so it does not catch touches meant for what lies
                // beneath it.
                t.Add<engine::Text>([](engine::Text& text) { text.SetRaycastTarget(false); });
                // The resource type is fixed here, so LoadEnableBox has only the required amount
                // to set.
                t.Add<AutoWarningResource>(
                    [](AutoWarningResource& w) { w.m_ResouceType = ResourceType::PROMOTION_STONE; });
                // The path leads back to this very object: the warning component works on the text
                // beside it.
                t.Ref(&AutoWarningResource::m_TextValue, "EnableBox/TextPromotionStone");
            });
            HeroMaterialPanels::BuildSlotRow(box, "EnableBox/Slots", kSlotCount);
            box.Child("ImageESkill", [](engine::TreeBuilder& i) {
                Centred(i, {-250, -170}, {80, 80});
                // The picture and the touch handler share one object, so holding the e-skill
                // picture is what opens the description in Start.
                i.Add<engine::Image>().Add<TouchAndReleaseHandler>();
            });
            box.Child("BoxSkillDesc", [](engine::TreeBuilder& d) {
                Centred(d, {0, -100}, {420, 160});
                d.Active(false);
                d.Add<engine::Image>().Add<BoxSkillDesc>();
                ImageChild(d, "ImgSkillIcon", {-160, 30}, {64, 64});
                TextChild(d, "TextSkillName", {40, 50}, {300, 30}, 22);
                TextChild(d, "TextSkillDesc", {40, -20}, {300, 90}, 18);
                // The paths start at the template's root even though this code builds a nested
                // child, so moving the box means changing them too.
                d.Ref(&BoxSkillDesc::m_ImgSkillIcon, "EnableBox/BoxSkillDesc/ImgSkillIcon")
                    .Ref(&BoxSkillDesc::m_TextSkillName, "EnableBox/BoxSkillDesc/TextSkillName")
                    .Ref(&BoxSkillDesc::m_TextSkillDesc, "EnableBox/BoxSkillDesc/TextSkillDesc");
            });
            ButtonChild(box, "ButtonAwaken", {0, -230}, {220, 60}, "Text");
        });
        b.Child("MaxStarBox", [](engine::TreeBuilder& box) {
            box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
            TextChild(box, "Text", {0, 0}, {600, 60}, 26);
        });
        b.Child("BeyondMaxStarBox", [](engine::TreeBuilder& box) {
            box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
            ButtonChild(box, "ButtonBeyondMaxSkill", {0, 0}, {220, 60}, "Text");
        });
        // An empty holder: LoadPanelEpSao puts the Lua panel under it on first use.
        b.Child("PanelEpSaoParent", [](engine::TreeBuilder& p) {
            p.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
        });
        ImageChild(b, "ImageBoxBgr", {0, 0}, {660, 420});
        ButtonChild(b, "ButtonRegress", {-250, -260}, {160, 50}, "Text");
        b.Ref(&PanelHeroEnable::m_StarNext, "EnableBox/Next/Stars")
            .Ref(&PanelHeroEnable::m_LayoutSlots, "EnableBox/Slots")
            .Ref(&PanelHeroEnable::m_TextLevelMax, "EnableBox/TextLevelMax")
            .Ref(&PanelHeroEnable::m_TextPromotionStone, "EnableBox/TextPromotionStone")
            .Ref(&PanelHeroEnable::m_WarningPromotionStone, "EnableBox/TextPromotionStone")
            .Ref(&PanelHeroEnable::m_ImageESkill, "EnableBox/ImageESkill")
            .Ref(&PanelHeroEnable::m_TouchESkill, "EnableBox/ImageESkill")
            .Ref(&PanelHeroEnable::m_BoxSkillDesc, "EnableBox/BoxSkillDesc")
            .Ref(&PanelHeroEnable::m_GoMaterialText, "TextMaterial")
            .Ref(&PanelHeroEnable::m_GoEnableBox, "EnableBox")
            .Ref(&PanelHeroEnable::m_GoMaxStarBox, "MaxStarBox")
            .Ref(&PanelHeroEnable::m_GoBeyondMaxStarBox, "BeyondMaxStarBox")
            .Ref(&PanelHeroEnable::m_GoPanelEpSaoParent, "PanelEpSaoParent")
            .Ref(&PanelHeroEnable::m_ImageBoxBgr, "ImageBoxBgr");
        // The slots are linked in the order of their numbers, and LoadEnableBox gives the slot at
        // index i the condition at index i, so this order decides which slot shows which
        // condition.
        for (int i = 1; i <= kSlotCount; ++i)
            b.Link("EnableBox/Slots/Slot" + std::to_string(i), [](engine::SceneObject* go) {
                auto* panel = go->FindInParents<PanelHeroEnable>();
                auto* slot = go->Get<HeroMaterialSlot>();
                if (!panel || !slot) return false;
                panel->m_LstHeroMaterialSlot.emplace_back(slot);
                return true;
            });
        // The regress button goes into a list, and SetHeroModel hides the whole list when
        // regression is switched off.
        b.Link("ButtonRegress", [](engine::SceneObject* go) {
            auto* panel = go->FindInParents<PanelHeroEnable>();
            if (!panel) return false;
            panel->m_LstGoButtonRegress.emplace_back(go);
            return true;
        });
        FrameTemplates::BindClick(b, "ButtonClose", &PanelHeroEnable::ButtonCloseClick);
        FrameTemplates::BindClick(b, "ButtonRegress", &PanelHeroEnable::ButtonRegressClick);
        FrameTemplates::BindClick(b, "EnableBox/ButtonAwaken", &PanelHeroEnable::ButtonAwakenClick);
        FrameTemplates::BindClick(b, "BeyondMaxStarBox/ButtonBeyondMaxSkill",
                                  &PanelHeroEnable::ButtonBeyondMaxSkillClick);
    });
}

// Gives null both when no object could be created and when the created object lacks this
// component.
PanelHeroEnable* PanelHeroEnable::Open(engine::SceneObject* parent) {
    engine::SceneObject* go = HeroMaterialPanels::InstantiatePanel(kTemplatePath, parent);
    return go ? go->Get<PanelHeroEnable>() : nullptr;
}

void PanelHeroEnable::Start() {
    MonoEventHandler::Start();
    engine::Ref<PanelHeroEnable> self(this);
    // The slots get their filter here, with the panel held by a Ref that is tested on each call;
    // once the panel is gone they receive an empty list.
    HeroMaterialPanels::NumberSlots(m_LstHeroMaterialSlot, 1, [self](int index) {
        return self ? self->GetListHeroIdFillInSlots(index) : std::vector<int64_t>{};
    });
    for (const auto& slot : m_LstHeroMaterialSlot)
        if (slot) slot->m_ShowNameTag = true;
    // The touch callbacks capture a reference to the box rather than the panel, and test it each
    // time, so they do not depend on the panel's lifetime.
    engine::Ref<BoxSkillDesc> box = m_BoxSkillDesc;
    if (m_TouchESkill) {
        m_TouchESkill->m_OnTouchCb = [box] {
            if (box) box->sceneObject()->SetActive(true);
        };
        m_TouchESkill->m_OnReleaseCb = [box] {
            if (box) box->sceneObject()->SetActive(false);
        };
    }
}

const AwakenConditionSet* PanelHeroEnable::ConditionSetOf(int star) const {
    // When a function is set in m_ConditionSetOf, it replaces the built-in data entirely: a null
    // from it is returned as it is, with no second lookup.
    if (m_ConditionSetOf) return m_ConditionSetOf(star);
    return HeroAwakenData::GetInstance().GetSetAwakenCondition(star);
}

// Stores the hero, then picks one box, the background and the regress buttons from it. A null hero
// leaves the display as it was.
void PanelHeroEnable::SetHeroModel(std::shared_ptr<HeroModel> model) {
    m_HeroModel = std::move(model);
    if (!m_HeroModel) return;
    const int star = m_HeroModel->m_Star;
    // Stars 11 to 14 always qualify and 10 only for a hero that is not a puppet. A 15-star hero
    // falls through to the Lua panel or the max-star box.
    const bool enable =
        (star >= 11 && star <= 14) || (star == 10 && !HeroModel::IsPuppetHero(m_HeroModel->m_HeroKey));
    if (enable) {
        LoadEnableBox();
    } else if (RequestConfigVoid() && IsGermaEnable()) {
        LoadPanelEpSao();
    } else {
        LoadMaxStarBox();
    }
    SetBgrBoxImage();
    // This only hides: when regression is on, the buttons keep whatever state they have.
    if (!MiscData::m_HeroRegressionOn)
        for (const auto& button : m_LstGoButtonRegress)
            if (button) button->SetActive(false);
}

// Compares the objects referred to, so a copied reference works and an empty one hides all three
// boxes. The material heading goes with the enable box alone.
void PanelHeroEnable::ShowOnly(const engine::Ref<engine::SceneObject>& box) {
    for (const auto& each : {m_GoEnableBox, m_GoMaxStarBox, m_GoBeyondMaxStarBox})
        if (each) each->SetActive(each.get() == box.get());
    if (m_GoMaterialText) m_GoMaterialText->SetActive(box.get() == m_GoEnableBox.get());
    // The Lua panel's holder is hidden on each call, so whoever wants it visible has to switch it
    // on afterwards.
    if (m_GoPanelEpSaoParent) m_GoPanelEpSaoParent->SetActive(false);
}

void PanelHeroEnable::LoadEnableBox() {
    if (!m_HeroModel) return;
    const int next = m_HeroModel->m_Star + 1;
    // Sets are stored under the star to be reached: a 10-star hero asks for the set of star 11.
    const AwakenConditionSet* set = ConditionSetOf(next);
    if (!set) {
        // The built-in data holds no set past 7 stars: nothing can be asked for this hero yet.
        engine::Debug::LogWarning("------ No awakening condition set for star " + std::to_string(next));
        // Falling back before anything is shown or written keeps a half-filled enable box off the
        // screen.
        LoadMaxStarBox();
        return;
    }
    ShowOnly(m_GoEnableBox);
    if (m_TextLevelMax) m_TextLevelMax->SetText(std::to_string(HeroModel::GetMaxLevelByStar(next)));
    if (m_StarNext) m_StarNext->SetStarNew(next);
    // Reads as owned/required, with the owned stones going through FormatM and the cost written in
    // full.
    if (m_TextPromotionStone)
        m_TextPromotionStone->SetText(Utils::FormatM(GameContext::GetIntance().m_PromotionStone, false) +
                                      "/" + std::to_string(set->m_PromotionStoneCost));
    if (m_WarningPromotionStone) m_WarningPromotionStone->SetValueRequire(set->m_PromotionStoneCost);
    for (size_t i = 0; i < m_LstHeroMaterialSlot.size(); ++i) {
        HeroMaterialSlot* slot = m_LstHeroMaterialSlot[i].get();
        if (!slot) continue;
        // With two conditions the slots at 0 and 1 are shown and the one at 2 is hidden. Hidden
        // slots are also passed over by AutoFillHeroToAllSlot.
        const bool shown = i < set->m_LstCondition.size();
        slot->sceneObject()->SetActive(shown);
        if (!shown) continue;
        // The pointer leads into a local that ends with this statement, so it is valid only during
        // the call.
        if (auto entry = EntryOf(set->m_LstCondition[i], *m_HeroModel)) slot->SetFusingSlotData(&*entry);
    }
    if (m_LayoutSlots) engine::Layout::RebuildNow(m_LayoutSlots->transform());
    // Comes after the loop because the filling depends on which slots are active and on the
    // requirements they were just given.
    AutoFillHeroToAllSlot();

    std::shared_ptr<ESkillModel> skill;
    // Looks for the first skill, order 0, of the group that the next star unlocks. The loop does
    // not stop at a match, so the last matching row wins.
    for (const auto& row : DbManager::GetInstance().m_ListESkillModel)
        if (row && row->m_HeroStarToUnlock == next && row->m_SkillOrder == 0) skill = row;
    // Without such a skill the picture and the description box keep their earlier content.
    if (!skill) return;
    auto picture = ResourceHelper::LoadHeroESkillSprite(skill->m_SkillId);
    // One loaded sprite serves both the button picture and the description box.
    if (m_ImageESkill) m_ImageESkill->SetSprite(picture);
    if (m_BoxSkillDesc) m_BoxSkillDesc->SetSkillData(picture, skill->m_SkillName, skill->m_SkillDesc);
}

void PanelHeroEnable::LoadMaxStarBox() { ShowOnly(m_GoMaxStarBox); }

void PanelHeroEnable::LoadBeyondMaxStarBox() { ShowOnly(m_GoBeyondMaxStarBox); }

// Creates the Lua panel once and keeps it; later calls only show its holder again. If loading
// fails, m_GoPanelEpSao stays empty and the next call tries again.
void PanelHeroEnable::LoadPanelEpSao() {
    // Only a verified bundle 115 or the built-in copy: LoadLuaPrefab never reads an unchecked bundle.
    if (!m_GoPanelEpSao && m_GoPanelEpSaoParent) {
        if (auto tpl = ResourceHelper::LoadLuaPrefab(kPanelEpSaoPath))
            m_GoPanelEpSao =
                engine::Ref<engine::SceneObject>(engine::Instantiate(tpl, m_GoPanelEpSaoParent.get()));
        else
            engine::Debug::LogError(std::string("---- No Lua panel at ") + kPanelEpSaoPath);
    }
    // The order matters: ShowOnly hides the holder, so it has to run before the holder is switched
    // on.
    ShowOnly({});
    if (m_GoPanelEpSaoParent) m_GoPanelEpSaoParent->SetActive(true);
}

// The list must exist and be non-empty before its first entry is read. A first level of 0 already
// counts; -1 does not.
bool PanelHeroEnable::IsGermaEnable() const {
    return m_HeroModel && m_HeroModel->m_CanGerma && m_HeroModel->m_ListLevelGerma &&
           !m_HeroModel->m_ListLevelGerma->empty() && m_HeroModel->m_ListLevelGerma->front() >= 0;
}

bool PanelHeroEnable::RequestConfigVoid() {
    const auto& server = GameContext::GetIntance().m_ServerGame;
    // No server record counts as id 0, which leaves the decision to m_UpgradeVoidOn.
    const int id = server ? server->m_ServerId : 0;
    return id == 1 || id == 2 || MiscData::m_UpgradeVoidOn;
}

void PanelHeroEnable::SetBgrBoxImage() {
    // Hides the background under the same two conditions that lead SetHeroModel to the Lua panel,
    // so a change to one test belongs in the other as well.
    if (m_ImageBoxBgr) m_ImageBoxBgr->sceneObject()->SetActive(!(RequestConfigVoid() && IsGermaEnable()));
}

// The slots' filter: it returns the ids used outside the asking slot, with the hero itself handed
// along to the helper.
std::vector<int64_t> PanelHeroEnable::GetListHeroIdFillInSlots(int slotIndexNotCountIn) const {
    return HeroMaterialPanels::IdsOutsideSlot(m_LstHeroMaterialSlot, slotIndexNotCountIn, m_HeroModel.get());
}

// Goes through all slots, where PanelHeroBreakthrough fills just the first. The fillable heroes
// are gathered once from the hero, then narrowed down for each slot.
void PanelHeroEnable::AutoFillHeroToAllSlot() {
    if (!m_HeroModel) return;
    const auto fillable = HeroMaterialPanels::FillableHeroes(*m_HeroModel);
    for (size_t i = 0; i < m_LstHeroMaterialSlot.size(); ++i) {
        HeroMaterialSlot* slot = m_LstHeroMaterialSlot[i].get();
        // Only a visible slot that names a definite hero key is filled; a slot with a key of 0 or
        // less is left for the player to choose.
        if (!slot || !slot->sceneObject()->activeSelf() || !slot->m_HeroModelRequire ||
            slot->m_HeroKeyRequire <= 0)
            continue;
        engine::Debug::Log("-------- Auto fill hero to slot " + std::to_string(i));
        auto candidates = HeroMaterialPanels::FitSlot(*slot, fillable);
        CollectionHeroHelper::SortListHeroesByLevel(candidates);
        std::reverse(candidates.begin(), candidates.end());  // the lowest level first
        // The clamp keeps a negative requirement from turning into a huge size_t. With candidates
        // at levels 1, 40 and 100 and two required, those at 1 and 40 are used.
        const size_t take =
            std::min(candidates.size(), static_cast<size_t>(std::max(0, slot->m_NumHeroRequire)));
        std::vector<int64_t> ids;
        for (size_t k = 0; k < take; ++k) ids.push_back(candidates[k]->m_HeroId);
        slot->SetListHeroIdMaterial(ids);
        // This message counts slots from 1, while the one at the start of the loop counts from 0,
        // so one slot appears in the log under two numbers.
        engine::Debug::Log("------- Fill " + std::to_string(ids.size()) + " heroes to slot " +
                           std::to_string(i + 1));
    }
}

void PanelHeroEnable::ButtonAwakenClick() {
    if (!m_HeroModel) return;
    std::vector<int64_t> materials;
    // Materials are tested before the tier, so a hero that fails both gets the message about
    // materials.
    if (!HeroMaterialPanels::CollectMetSlots(m_LstHeroMaterialSlot, materials)) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_PANEL_ENABLE_HERO_TO_GHOST"));
        return;
    }
    if (m_HeroModel->m_Tier < m_HeroModel->m_MaxTier) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_HERO_INFO_NOT_MAX_LEVEL"));
        return;
    }
    std::string list;
    // The comma goes before each id except the first: 12 and 15 give 12,15.
    for (int64_t id : materials) list += (list.empty() ? "" : ",") + std::to_string(id);
    engine::Debug::Log("------ Enable hero " + std::to_string(m_HeroModel->m_HeroId) + " with " + list);
}

void PanelHeroEnable::OpenReplaceScene() { HubEntries::Go(TeleportEx::GateWayID::ReplaceHeroScene); }

void PanelHeroEnable::ButtonRegressClick() {
    if (!m_HeroModel) return;
    // Written before the checks, so the id is set even when the click ends in a toast or in the
    // unlock question.
    StaticData::m_HeroIdToReplace = m_HeroModel->m_HeroId;
    if (m_HeroModel->m_Star < 10) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_PANEL_HERO_ENABLE_REGRESS"));
        return;
    }
    // A hero without locks needs no question and goes straight to the scene.
    if (!m_HeroModel->IsHeroLock()) {
        OpenReplaceScene();
        return;
    }
    // The first line gives the lock's own description, the second the coloured unlock hint.
    const std::string text =
        m_HeroModel->GetLockDescription() + "\n" +
        TextFormatHelper::GenCanvasColorText(
            I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_DESC_UNLOCK_HERO"), kUnlockColor);
    PopupUnlockHeroConfirm* confirm = PopupUnlockHeroConfirm::ShowUp(text, m_HeroModel->m_HeroId);
    if (!confirm) return;
    // The callback shares ownership of this hero, so the unlock applies to the one the question
    // was about, even if the panel has since received another hero or been closed.
    std::shared_ptr<HeroModel> hero = m_HeroModel;
    engine::Ref<PanelHeroEnable> self(this);
    confirm->SetUnlockSuccessCallback([self, hero](int64_t) {
        // The local record is unlocked whether or not the panel still exists; the scene change
        // needs the panel.
        hero->UnlockAll();
        if (self) self->OpenReplaceScene();
    });
}

void PanelHeroEnable::ButtonBeyondMaxSkillClick() {
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_SKILL_NOT_UNLOCK_IN_THIS_VERSON"));
}

void PanelHeroEnable::ButtonCloseClick() { engine::Destroy(sceneObject()); }

std::vector<std::shared_ptr<ItemModel>> PanelHeroEnable::DeleteMaterialHeroFromInventory() {
    // Deletion comes first, so the list handed to PanelHeroInfo below is read from the inventory
    // after the materials were removed.
    auto returned = HeroMaterialPanels::DeleteMaterialHeroes(m_LstHeroMaterialSlot, m_HeroModel.get());
    // The list is refreshed only when a PanelHeroInfo is registered; the removed items are
    // returned either way.
    if (PanelHeroInfo::Instance)
        PanelHeroInfo::Instance->SetListHeroModel(
            std::make_shared<PanelHeroInfo::HeroList>(PlayerInventory::GetInstance().GetListHeroModel(true)));
    return returned;
}
