/*
 * Builds one artifact-amulet slot, fills it from a workspace record and saves the edited pair. The
 * ids, effect and index held in the component are what a save sends; the two child slots only
 * display them. Init and the picker callbacks write those fields, and OnClickSaveData reads them,
 * puts a record into the workspace shared through StaticData and sends that workspace before the
 * equip request. SaveHeroId has to run before a pick or a save, since the hero id is -1 until
 * then.
 */
#include "tools/SlotAA.h"

#include <algorithm>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroSlotArtifact.h"
#include "heroes/info/HeroSlotStone.h"
#include "heroes/info/WornItemTemplates.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemArtifact.h"
#include "tools/ToolEquipmentPickers.h"

void SlotAA::BuildChild(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                        int slotIndex) {
    parent.Child(name, [&](engine::TreeBuilder& s) {
        DialogTemplates::Centred(s, position, {260, 150});
        s.Add<SlotAA>([slotIndex](SlotAA& slot) { slot.m_SlotIndex = slotIndex; });
        // Paths are counted from the template root, so the slot's own path goes before each child
        // name; without it, several slots in one template would name the same children.
        const std::string at = WornItemTemplates::PathOf(s);
        WornItemTemplates::SlotArtifactChild(s, "SlotArtifact", {-65, 15});
        WornItemTemplates::SlotStoneChild(s, "SlotStone", {65, 15});
        DialogTemplates::ButtonChild(s, "ButtonSave", {0, -60}, {160, 40}, "Text");
        WornItemTemplates::Caption(s, WornItemTemplates::Join(at, "ButtonSave/Text"), "LBL_SAVE");
        FrameTemplates::BindClick(s, WornItemTemplates::Join(at, "ButtonSave"), &SlotAA::OnClickSave);
        s.Ref(&SlotAA::m_HeroSlotArtifact, WornItemTemplates::Join(at, "SlotArtifact"))
            .Ref(&SlotAA::m_HeroSlotStone, WornItemTemplates::Join(at, "SlotStone"));
    });
}

void SlotAA::Start() {
    // The callbacks hold a Ref and test it before use, because a click may arrive after this
    // component is gone.
    engine::Ref<SlotAA> self(this);
    if (m_HeroSlotArtifact)
        m_HeroSlotArtifact->SetSlotClickCallback([self](HeroSlotArtifact*) {
            if (self) self->OnSlotArtifactClickV2();
        });
    if (m_HeroSlotStone)
        m_HeroSlotStone->SetSlotClickCallback([self] {
            if (self) self->ShowAllAmuletV2();
        });
}

void SlotAA::Init(const SlotAACachedData& record) {
    // The slot keeps its own copy of the record; later picks change the separate id fields and
    // leave this copy as it was loaded.
    m_SlotAACachedData = std::make_shared<SlotAACachedData>(record);
    DbManager& db = DbManager::GetInstance();
    if (m_HeroSlotArtifact)
        m_HeroSlotArtifact->SetItemArtifactV2(db.GetItemArtifactCopy(record.m_ArtifactId));
    if (m_HeroSlotStone) {
        if (auto amulet = db.GetHeroStoneModelCopy(record.m_AmuletId)) {
            m_HeroSlotStone->SetStoneV2(amulet);
        } else {
            // The static data lacks the saved amulet: the slot shows none.
            engine::Debug::LogWarning("---- Saved slot " + std::to_string(record.m_SlotId) +
                                      " names amulet " + std::to_string(record.m_AmuletId) +
                                      ", which the static data lacks");
            m_HeroSlotStone->SetEmpty();
        }
    }
    // The ids are taken over even when the amulet lookup above found nothing, so a save without a
    // new pick stores the same amulet id again.
    m_ArtifactId = record.m_ArtifactId;
    m_AmuletId = record.m_AmuletId;
    m_AmuletEffect = record.m_AmuletEff;
    m_AmuletIndex = record.m_AmuletIndex;
}

void SlotAA::OnSlotArtifactClickV2() {
    engine::Ref<SlotAA> self(this);
    ToolEquipmentPickers::PickArtifact(m_HeroId, [self](const std::shared_ptr<ItemArtifact>& artifact) {
        if (!self) return;
        // No null test is needed here: PickArtifact drops a null artifact before it calls back.
        self->m_ArtifactId = artifact->m_ItemKey;
        if (self->m_HeroSlotArtifact) self->m_HeroSlotArtifact->SetItemArtifactV2(artifact);
    });
}

void SlotAA::ShowAllAmuletV2() {
    engine::Ref<SlotAA> self(this);
    ToolEquipmentPickers::PickAmulet([self](const ToolEquipmentPickers::AmuletChoice& choice) {
        if (!self) return;
        // Id, effect and index describe one choice and are replaced together; updating only some
        // of them would save a mix of two amulets.
        self->m_AmuletId = choice.amulet->m_StoneId;
        self->m_AmuletEffect = choice.effect;
        self->m_AmuletIndex = choice.index;
        if (self->m_HeroSlotStone) self->m_HeroSlotStone->SetStoneV2(choice.amulet);
    });
}

void SlotAA::OnClickSaveData(int slotIndex) {
    engine::Debug::LogError("==== Artifact Id: " + std::to_string(m_ArtifactId));
    engine::Debug::LogError("==== Amulet Id: " + std::to_string(m_AmuletId));
    engine::Debug::LogError("==== Amulet Index: " + std::to_string(m_AmuletIndex));
    engine::Debug::LogError("==== Amulet Eff: " + std::to_string(m_AmuletEffect));
    // -1 is the starting value of all four fields and means nothing is chosen. With artifact 12
    // picked and no amulet, m_AmuletId is still -1, so the toast shows and nothing is sent.
    if (m_ArtifactId == -1 || m_AmuletId == -1 || m_AmuletIndex == -1 || m_AmuletEffect == -1) {
        Toast::ShowToast(kToastIncomplete);
        return;
    }
    DataSender& sender = *GameContext::GetIntance().dataSender;
    // Before the workspace has been read a save would replace the server's with this one slot.
    if (!StaticData::m_DataCachedRead) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation(DataCacheToServe::kToastNotRead));
        // This save is dropped, not queued: the workspace is requested, and the user has to press
        // save again once it has been read.
        sender.BattleToolGetDataCache();
        return;
    }
    // A workspace read as empty: the save starts a new one.
    auto& workspace = StaticData::m_DataCachedToServe;
    // workspace is a reference to the static pointer, so an object created here becomes the shared
    // workspace and not a local one.
    if (!workspace) workspace = std::make_shared<DataCacheToServe>();
    auto record = std::make_shared<SlotAACachedData>(slotIndex, m_ArtifactId, m_AmuletId, m_AmuletIndex,
                                                     m_AmuletEffect);
    auto& slots = *workspace->m_ListSlotAACached;
    // Slot numbers stay unique in the list. With slots 1 and 2 stored, saving 2 replaces the
    // second entry in place, while saving 3 appends. Null entries are passed over.
    auto same = std::find_if(slots.begin(), slots.end(),
                             [slotIndex](const auto& s) { return s && s->m_SlotId == slotIndex; });
    if (same != slots.end())
        *same = record;
    else
        slots.push_back(record);
    // The stored text covers the whole workspace, so the record must already be in the list at
    // this point. The read is requested after the save, and the equip request carries its values
    // itself.
    sender.BattleToolSaveData(workspace->ToStoredText());
    sender.BattleToolGetDataCache();
    sender.ToolBattleEuip(m_HeroId, m_ArtifactId, m_AmuletId, m_AmuletEffect, m_AmuletIndex);
}
