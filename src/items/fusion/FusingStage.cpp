/*
 * Turns a chosen target and its recipe into filled material slots, a fusion request and the
 * animation that follows. SetFusingSet copies the recipe into m_SlotRequirement and fills the
 * slots through PlanAutoFill; the player may then change them, with each slot's picker told which
 * heroes the other slots hold. ButtonFuseClick gathers the ids, remembers them in
 * m_LstLastMaterialHeroId and sends them. The consumed heroes leave the inventory only when
 * RemoveMaterialHeroFromInventory is called, and it works from that remembered list, not from the
 * slots.
 */
#include "items/fusion/FusingStage.h"

#include <algorithm>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/CanvasHero.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "items/fusion/HeadHeroFusing.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "items/fusion/PanelLegendFusing.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"

namespace {

// The number of slots Build creates. Raising it needs a further entry in kSlotPositions for each
// new slot, and slots beyond kAutoFillSlots would still be left out of auto-fill.
constexpr int kSlotCount = 3;
constexpr const char* kAtlas = "FusingHero";
constexpr const char* kEmergeSound = "_Sfx/hero_emerge";

}  // namespace

// Works slot by slot without going back, so an early slot can use up heroes a later one needed,
// and a slot may get fewer ids than it asks for. Example: four-star heroes at levels 80, 50, 40
// and 10, the first two with key K. If slot one needs one K and slot two needs two four-stars,
// slot one takes level 80 and slot two takes 10 and 40.
std::vector<FusingStage::IdList> FusingStage::PlanAutoFill(
    const HeroList& heroes, HeroFaction faction, const std::vector<const FusingHeroSlotData*>& requirements) {
    HeroList candidates;
    for (const auto& hero : heroes)
        if (hero && hero->m_Faction == faction && !hero->IsHeroLock()) candidates.push_back(hero);
    std::vector<IdList> plan;
    const size_t count = std::min(requirements.size(), static_cast<size_t>(kAutoFillSlots));
    for (size_t i = 0; i < count; ++i) {
        // Added before the null check, so plan[i] belongs to slot i even when that slot has no
        // requirement.
        plan.emplace_back();
        const FusingHeroSlotData* need = requirements[i];
        if (!need) continue;
        HeroList fits;
        for (const auto& hero : candidates) {
            // A key of 1 or more asks for that exact hero, and star and faction are then not
            // looked at. Otherwise the star must be equal, and UNKNOWN accepts a hero of any
            // faction among the candidates.
            const bool match = need->m_HeroKey >= 1 ? hero->m_HeroKey == need->m_HeroKey
                                                    : hero->m_Star == need->m_HeroStar &&
                                                          (need->m_HeroFaction == HeroFaction::UNKNOWN ||
                                                           hero->m_Faction == need->m_HeroFaction);
            if (match) fits.push_back(hero);
        }
        CollectionHeroHelper::SortListHeroesByLevel(fits);
        // The first slot keeps the strongest; the others take the weakest.
        if (i > 0) std::reverse(fits.begin(), fits.end());
        // A negative requirement is raised to 0 first; cast directly to size_t it would become a
        // huge number and take every fitting hero.
        const size_t take = std::min(fits.size(), static_cast<size_t>(std::max(need->m_NumberRequire, 0)));
        for (size_t k = 0; k < take; ++k) {
            plan.back().push_back(fits[k]->m_HeroId);
            // Removes the hero from the shared candidates, so the next slot cannot pick it; fits
            // is a separate list, so its indexes stay valid during the loop.
            std::erase(candidates, fits[k]);
        }
    }
    return plan;
}

// Expects the slot list to be filled already, as it numbers the slots and connects their pickers
// by going through it.
void FusingStage::Awake() {
    if (m_SpineHero) m_SpineHero->SetActive(false);
    engine::Ref<FusingStage> self(this);
    for (size_t i = 0; i < m_LstHeroMaterialSlot.size(); ++i) {
        HeroMaterialSlot* slot = m_LstHeroMaterialSlot[i].get();
        if (!slot) continue;
        // Slot numbers start at 1 while the vector starts at 0. GetListHeroIdFillInSlots compares
        // against this number, so a vector index passed there would leave out the wrong slot.
        slot->m_SlotIndex = static_cast<int>(i) + 1;
        slot->m_ShowNameTag = true;
        // Lets a slot's picker leave out heroes placed elsewhere; the answer is an empty list once
        // the stage is gone.
        slot->m_FunctionGetListHeroIdNeedFilter = [self](int index) {
            return self ? self->GetListHeroIdFillInSlots(index) : IdList{};
        };
    }
    // Kept as long as the slot list, because SetFusingSet and AutoFillHeroToAllSlot index both
    // with the same i.
    m_SlotRequirement.assign(m_LstHeroMaterialSlot.size(), std::nullopt);
    if (m_SpineEmerge) {
        m_SpineEmerge->LoadSpine(kEmergeSpine);
        m_SpineEmerge->HideObject();
    }
    if (m_GroupButtonDetail) m_GroupButtonDetail->SetActive(false);
}

// Shows a new target. A null recipe is accepted: it hides and empties every slot and skips
// auto-fill. The figure is redrawn only when both hero and recipe are present.
void FusingStage::SetFusingSet(std::shared_ptr<HeroModel> heroFusing,
                               std::shared_ptr<FusingHeroSet> fusingSet) {
    if (m_SpineHero) m_SpineHero->SetActive(true);
    m_HeroFusing = std::move(heroFusing);
    m_FusingSet = std::move(fusingSet);
    if (m_GroupButtonDetail) m_GroupButtonDetail->SetActive(true);
    m_SlotRequirement.assign(m_LstHeroMaterialSlot.size(), std::nullopt);
    // Zero without a recipe, so no slot counts as shown and the loop does not reach the lines that
    // dereference m_FusingSet.
    const size_t entries = m_FusingSet ? m_FusingSet->m_LstFusingSlotData.size() : 0;
    if (m_FusingSet && m_HeroFusing && m_CanvasHero) {
        m_CanvasHero->SetHeroInforFusing(*m_HeroFusing);
        m_CanvasHero->SetScaleTweak(kFigureScale);
    }
    for (size_t i = 0; i < m_LstHeroMaterialSlot.size(); ++i) {
        HeroMaterialSlot* slot = m_LstHeroMaterialSlot[i].get();
        if (!slot) continue;
        const bool shown = i < entries;
        slot->sceneObject()->SetActive(shown);
        if (!shown) {
            // A hidden slot keeps no heroes, so it takes none from the shown slots' pickers.
            slot->ClearSlot();
            continue;
        }
        // The stage keeps its own copy of the entry, while the slot is handed a pointer into the
        // recipe's vector. That pointer holds only while m_FusingSet keeps the recipe alive and
        // the vector is not resized.
        m_SlotRequirement[i] = m_FusingSet->m_LstFusingSlotData[i];
        slot->SetFusingSlotData(&m_FusingSet->m_LstFusingSlotData[i]);
    }
    // Runs after the loop, since auto-fill reads the complete m_SlotRequirement and the slots must
    // have their requirements before they receive heroes.
    if (m_FusingSet) AutoFillHeroToAllSlot();
}

// Leaves m_SlotRequirement as it is, so the flying pictures, which go by the recipe and not by the
// placed heroes, can still be made after the slots are emptied.
void FusingStage::ClearFusingStage() {
    for (auto& slot : m_LstHeroMaterialSlot) {
        if (!slot) continue;
        slot->ClearSlot();
        slot->sceneObject()->SetActive(false);
    }
    m_HeroFusing.reset();
    if (m_CanvasHero) m_CanvasHero->HideHero();
    if (m_GroupButtonDetail) m_GroupButtonDetail->SetActive(false);
}

// Replaces whatever the player had placed in each slot the plan covers, even with an empty list
// when nothing fits. Without a target there is no faction to choose from, so nothing changes.
void FusingStage::AutoFillHeroToAllSlot() {
    if (!m_HeroFusing) return;
    std::vector<const FusingHeroSlotData*> requirements;
    // These pointers lead into m_SlotRequirement, which must not be resized before the plan is
    // made.
    for (const auto& need : m_SlotRequirement) requirements.push_back(need ? &*need : nullptr);
    const auto plan = PlanAutoFill(PlayerInventory::GetInstance().GetListHeroModel(true),
                                   m_HeroFusing->m_Faction, requirements);
    for (size_t i = 0; i < plan.size() && i < m_LstHeroMaterialSlot.size(); ++i)
        if (m_SlotRequirement[i] && m_LstHeroMaterialSlot[i])
            m_LstHeroMaterialSlot[i]->SetListHeroIdMaterial(plan[i]);
}

// Joins the ids of the first count slots in slot order, so the first slot's heroes come first;
// RemoveMaterialHeroFromInventory relies on that order. One unfilled slot makes the whole result
// null, and a count of 0 gives an empty list instead.
std::optional<FusingStage::IdList> FusingStage::CollectSlots(size_t count) const {
    if (!m_FusingSet) return std::nullopt;
    IdList ids;
    bool full = true;
    for (size_t i = 0; i < count && i < m_LstHeroMaterialSlot.size(); ++i) {
        const HeroMaterialSlot* slot = m_LstHeroMaterialSlot[i].get();
        if (!slot || !slot->IsHeroFillInMetTheRequirement()) {
            engine::Debug::Log("------ Slot " + std::to_string(i) + " not matched requirement");
            full = false;
            // Goes on to the remaining slots, so the log names each one that is not filled, not
            // just the first.
            continue;
        }
        const auto& placed = slot->m_LstMaterialHeroId;
        ids.insert(ids.end(), placed.begin(), placed.end());
    }
    if (!full) return std::nullopt;
    return ids;
}

// Asks every slot, hidden ones included. With three slots and a recipe of two entries this checks
// three, while the SS variant below checks two.
std::optional<FusingStage::IdList> FusingStage::GetListMaterialHeroId() const {
    return CollectSlots(m_LstHeroMaterialSlot.size());
}

std::optional<FusingStage::IdList> FusingStage::GetListMaterialHeroIdSS() const {
    return CollectSlots(m_FusingSet ? m_FusingSet->m_LstFusingSlotData.size() : 0);
}

// The parameter is a slot's own number, counted from 1. A number that no slot has leaves nothing
// out and returns the ids of all slots.
FusingStage::IdList FusingStage::GetListHeroIdFillInSlots(int slotIndexNotCountIn) const {
    IdList ids;
    for (const auto& slot : m_LstHeroMaterialSlot)
        if (slot && slot->m_SlotIndex != slotIndexNotCountIn)
            ids.insert(ids.end(), slot->m_LstMaterialHeroId.begin(), slot->m_LstMaterialHeroId.end());
    return ids;
}

// The recipe's key goes before the hero's own; 0 means that neither is set.
int64_t FusingStage::TargetKey() const {
    if (m_FusingSet) return m_FusingSet->m_HeroKeyFusing;
    return m_HeroFusing ? m_HeroFusing->m_HeroKey : 0;
}

void FusingStage::ButtonFuseClick() {
    const bool ss = m_TypeFuse == FUSE_SS;
    const auto ids = ss ? GetListMaterialHeroIdSS() : GetListMaterialHeroId();
    // Both tests are needed: null means a missing recipe or an unfilled slot, while an empty list
    // comes from a recipe without entries or slots that ask for no heroes.
    if (!ids || ids->empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation(kNotFilledKey));
        return;
    }
    auto sender = GameContext::GetIntance().dataSender;
    if (!sender) return;
    // Remembered at the moment of sending, because the slots and the target may have changed by
    // the time the reply is handled. The next request overwrites both values.
    m_LstLastMaterialHeroId = *ids;
    m_LastFusedHeroKey = TargetKey();
    // The SS count rises when the server's reply comes (the screen's part), not here.
    if (ss)
        sender->HeroFuseSS(m_LastFusedHeroKey, *ids);
    else
        sender->HeroFuse(*ids);
}

std::vector<ModelObject> FusingStage::RemoveMaterialHeroFromInventory() {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    std::vector<ModelObject> gear;
    // Starts at 1 to pass over the first hero. With remembered ids 11, 12 and 13, the gear of 12
    // and 13 is returned, yet all three heroes are removed below. An id no longer in the inventory
    // is skipped.
    for (size_t i = 1; i < m_LstLastMaterialHeroId.size(); ++i)
        if (auto hero = inventory.GetHeroModelById(m_LstLastMaterialHeroId[i]))
            for (auto& item : hero->ReturnEquipmentAndArtifact()) gear.emplace_back(std::move(item));
    // Must follow the loop, which still has to find the heroes by id to take their gear.
    inventory.RemoveHeroModels(m_LstLastMaterialHeroId);
    // Emptied so that a second call does not handle the same heroes again.
    m_LstLastMaterialHeroId.clear();
    return gear;
}

// Sends one picture per recipe entry to the centre, however many heroes the entry asks for, then
// plays the emerge effect. It ends about 1.3 seconds and one frame after the start, so a caller
// can await it before showing the result.
engine::Routine FusingStage::DelayMakeFusingAnimation() {
    co_await engine::NextFrame{};
    const auto head = engine::Resources::LoadTemplate(HeadHeroFusing::kTemplatePath);
    const engine::Vec2 centre =
        m_GoPointCenter ? CanvasHelper::GetPosition(m_GoPointCenter.get()) : engine::Vec2{};
    for (size_t i = 0; i < m_LstHeroMaterialSlot.size() && i < m_SlotRequirement.size(); ++i) {
        HeroMaterialSlot* slot = m_LstHeroMaterialSlot[i].get();
        const auto& need = m_SlotRequirement[i];
        if (!slot || !need || !head) continue;
        engine::SceneObject* go =
            engine::Instantiate(head, m_GoEffectContainer ? m_GoEffectContainer.get() : sceneObject());
        auto* flying = go ? go->Get<HeadHeroFusing>() : nullptr;
        if (!flying) continue;
        flying->SetPosition(CanvasHelper::GetPosition(slot->sceneObject()));
        // An entry naming a hero flies with that hero's picture. Others use a general one: the
        // four-star picture only for a four-star entry in normal fusion, the five-star picture for
        // everything else, SS four-star entries included.
        if (need->m_HeroKey >= 1)
            flying->SetHero(static_cast<int>(need->m_HeroKey));
        else
            flying->SetSprite(Utils::LoadSprite(
                kAtlas, m_TypeFuse == FUSE_NORMAL && need->m_HeroStar == 4 ? "hero_4_star" : "hero_5_star"));
        flying->MoveIt(centre, kFlyDuration, 0);
    }
    // Counted from the launch, not the arrival: the flight takes 0.3 seconds, so the effect
    // follows about half a second after the pictures land.
    co_await engine::WaitForSeconds{kEmergeDelay};
    if (m_SpineEmerge) m_SpineEmerge->PlayAnimationOnce("Cast", "");
    SoundManager::GetInstance().PlaySound(kEmergeSound);
    co_await engine::WaitForSeconds{kEndDelay};
}

// Returns at once; whoever must act after the animation has to await DelayMakeFusingAnimation
// instead.
void FusingStage::MakeFusingAnimation() { StartCoroutine(DelayMakeFusingAnimation()); }

void FusingStage::ButtonDetailClick() {
    if (m_HeroFusing) PopupHeroBriefInfo::ShowUp(m_HeroFusing);
}

// The legend explains a recipe on show, so the tap does nothing until a target is set.
void FusingStage::ButtonLegendClick() {
    if (m_HeroFusing && m_PanelLegend) m_PanelLegend->ShowIt();
}

// Child names are appended straight to path, so it must be empty or end in a slash: "A/" gives
// "A/Slot1", whereas "A" would give "ASlot1", which names no node.
void FusingStage::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    b.Add<FusingStage>();
    b.Child("SpineHero", [&](TreeBuilder& s) {
        Centred(s, {0, 90}, {300, 320});
        s.Child("CanvasHero", [&](TreeBuilder& h) {
            Centred(h, {0, 0}, {240, 300});
            CanvasHero::Build(h, path + "SpineHero/CanvasHero/", false);
        });
    });
    static constexpr engine::Vec2 kSlotPositions[kSlotCount] = {{-150, -150}, {0, -150}, {150, -150}};
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        b.Child(name, [&](TreeBuilder& s) {
            Centred(s, kSlotPositions[i], {110, 130});
            HeroMaterialSlot::Build(s, path + name);
        });
        // Slots are appended as their links run, so the order Slot1 to Slot3 decides which recipe
        // entry each one gets. The link reports failure if the stage or the slot component is not
        // found.
        b.Link(path + name, [](engine::SceneObject* target) {
            auto* stage = target->FindInParents<FusingStage>();
            auto* slot = target->Get<HeroMaterialSlot>();
            if (!stage || !slot) return false;
            stage->m_LstHeroMaterialSlot.emplace_back(slot);
            return true;
        });
    }
    b.Child("PointCenter", [](TreeBuilder& c) { Centred(c, {0, 90}, {10, 10}); });
    b.Child("EffectContainer", [](TreeBuilder& c) { Centred(c, {0, 0}, {0, 0}); });
    b.Child("SpineEmerge", [&](TreeBuilder& s) {
        Centred(s, {0, 90}, {200, 200});
        s.Add<engine::CanvasSkeleton>().Add<SpineObject>();
        s.Ref(&SpineObject::m_SkeletonGraphic, path + "SpineEmerge")
            .Ref(&SpineObject::m_GoMesh, path + "SpineEmerge");
    });
    b.Child("GroupButtonDetail", [](TreeBuilder& g) {
        // Wide enough for the captions, clear of the scene's Help button.
        Centred(g, {160, 230}, {110, 130});
        ButtonChild(g, "ButtonDetail", {0, 35}, {108, 56}, "Text");
        ButtonChild(g, "ButtonLegend", {0, -35}, {108, 56}, "Text");
    });
    b.Child("PanelLegend", [&](TreeBuilder& p) {
        Centred(p, {0, -40}, {420, 120});
        p.Active(false)
            .Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); })
            .Add<PanelLegendFusing>();
        for (int i = 1; i <= kSlotCount; ++i)
            ImageChild(p, "arrow_" + std::to_string(i), {(i - 2) * 150.f, 40}, {30, 30});
        p.Ref(&PanelLegendFusing::arrow_1, path + "PanelLegend/arrow_1")
            .Ref(&PanelLegendFusing::arrow_2, path + "PanelLegend/arrow_2")
            .Ref(&PanelLegendFusing::arrow_3, path + "PanelLegend/arrow_3");
    });
    ButtonChild(b, "ButtonFuse", {0, -260}, {200, 64}, "Text");
    b.Ref(&FusingStage::m_CanvasHero, path + "SpineHero/CanvasHero")
        .Ref(&FusingStage::m_SpineHero, path + "SpineHero")
        .Ref(&FusingStage::m_GoPointCenter, path + "PointCenter")
        .Ref(&FusingStage::m_GoEffectContainer, path + "EffectContainer")
        .Ref(&FusingStage::m_SpineEmerge, path + "SpineEmerge")
        .Ref(&FusingStage::m_GroupButtonDetail, path + "GroupButtonDetail")
        .Ref(&FusingStage::m_PanelLegend, path + "PanelLegend");
    FrameTemplates::BindClick(b, path + "ButtonFuse", &FusingStage::ButtonFuseClick);
    FrameTemplates::BindClick(b, path + "GroupButtonDetail/ButtonDetail", &FusingStage::ButtonDetailClick);
    FrameTemplates::BindClick(b, path + "GroupButtonDetail/ButtonLegend", &FusingStage::ButtonLegendClick);
    struct Caption {
        const char* path;
        const char* key;
        int fontSize;  // 0: the button's own
    };
    // The detail buttons' captions a size smaller, so a two-word one keeps to one line.
    static constexpr Caption kCaptions[] = {
        {"ButtonFuse/Text", "LBL_FUSING_FUSE", 0},
        {"GroupButtonDetail/ButtonDetail/Text", "LBL_FUSING_DETAIL", 20},
        {"GroupButtonDetail/ButtonLegend/Text", "LBL_FUSING_LEGEND", 20},
    };
    for (const Caption& caption : kCaptions)
        b.Link(path + caption.path, [caption](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (!text) return false;
            text->SetText(I2LanguagesHelper::GetTranslation(caption.key));
            if (caption.fontSize > 0) text->SetFontSize(caption.fontSize);
            return true;
        });
}
