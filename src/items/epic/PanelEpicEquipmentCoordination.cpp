/*
 * Shows the current and next tier of one epic equipment piece with its fees, and runs the tier
 * upgrade. SetData draws the piece; ButtonUpgradeClick sends a request and queues its hero and
 * piece; ProcessKEvent takes the oldest queue entry, applies the reply to that piece and redraws
 * if it is still the one shown. The queue is needed because the shown hero or piece can change
 * between request and reply.
 */
#include "items/epic/PanelEpicEquipmentCoordination.h"

#include <string>

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "heroes/EpicEquipment.h"
#include "items/CurvedItem.h"
#include "items/epic/EpicUpgradeReplies.h"
#include "items/epic/FiledResourceItem.h"
#include "items/epic/GameItemFeeEquip.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/models/HeroModel.h"
#include "state/models/ModelObject.h"

void PanelEpicEquipmentCoordination::SetData(std::shared_ptr<HeroModel> hero, int piece) {
    // Stored before the check, so the button and the reply handler go by the new pair even when
    // there is no equipment to draw.
    heroModel = std::move(hero);
    typeRankRole = piece;
    if (!heroModel || !heroModel->epicEquipment) return;
    const EpicEquipment& e = *heroModel->epicEquipment;
    const bool attack = piece == epicupgrade::TAB_ATTACK;
    const std::string sprite = epicupgrade::PieceSpriteName(*heroModel, piece);
    epicupgrade::ShowSprite(m_ImgCurrent.get(), "HeroSpecialEquip", sprite);
    epicupgrade::ShowSprite(m_ImgNext.get(), "HeroSpecialEquip", sprite);
    epicupgrade::ShowSprite(m_ImgStat1.get(), "HeroInfo", epicupgrade::StatIconName(piece));
    epicupgrade::ShowSprite(m_ImgStat2.get(), "HeroInfo", epicupgrade::StatIconName(piece));
    const int tier = static_cast<int>(attack ? e.attackTier : e.armorTier);
    if (m_TextCurrent)
        m_TextCurrent->SetText("+" + std::to_string(attack ? e.attackPercent : e.armorPercent) + "%");
    if (m_StarsCurrent) m_StarsCurrent->SetStar(tier);
    // At the maximum there is no next tier: the text becomes the MAX label, both star rows show
    // the same tier and the fee lists are read as item keys. At tier 2 below the maximum the rows
    // show 2 and 3 stars.
    const bool atMaximum = tier == e.maxLeveUpgrade;
    if (m_TextNext)
        m_TextNext->SetText(
            atMaximum ? "    " + I2LanguagesHelper::GetTranslation("LBL_MAX")
                      : "+" + std::to_string(attack ? e.nextAttackPercent : e.nextArmorPercent) + "%");
    if (m_StarsNext) m_StarsNext->SetStar(atMaximum ? tier : tier + 1);
    FiledResourceItem::FillRow(arrFeeAsset, attack ? e.listFeeUpgradeAssetAttack : e.listFeeUpGradeAssetArmor,
                               atMaximum);
    FillItemFees(attack ? e.listFeeUpgradeItemAttack : e.listFeeUpgradeItemArmor, atMaximum);
}

// Cells are added but not removed. After a fee of 3 items, one of 2 hides the third cell, and a
// later fee of 3 uses it again.
void PanelEpicEquipmentCoordination::FillItemFees(const std::vector<int64_t>& fee, bool atMaximum) {
    std::vector<ModelObject> models;
    if (!atMaximum)
        if (auto preview = BonusModel::ParseBonusPreview(fee)) models = preview->ToListModelObject(false);
    const size_t count = atMaximum ? fee.size() : models.size();
    // Cells are made once and kept for the popup's life.
    auto cellTemplate = engine::Resources::LoadTemplate(GameItemFeeEquip::kTemplatePath);
    while (lstGoItemFee.size() < count && m_GoItemFeeParent && cellTemplate) {
        engine::SceneObject* go = engine::Instantiate(cellTemplate, m_GoItemFeeParent.get());
        // Without this break a cell that cannot be made would keep the loop going, as the list
        // would not grow.
        if (!go || !go->Get<GameItemFeeEquip>()) break;
        lstGoItemFee.emplace_back(go->Get<GameItemFeeEquip>());
    }
    for (size_t i = 0; i < lstGoItemFee.size(); ++i) {
        if (!lstGoItemFee[i]) continue;
        lstGoItemFee[i]->sceneObject()->SetActive(i < count);
        if (i >= count) continue;
        if (atMaximum)
            lstGoItemFee[i]->SetKey(static_cast<int>(fee[i]));
        else
            lstGoItemFee[i]->SetFee(models[i]);
    }
}

void PanelEpicEquipmentCoordination::ButtonUpgradeClick() {
    if (!heroModel || !heroModel->epicEquipment) return;
    const EpicEquipment& e = *heroModel->epicEquipment;
    // The tier is tested on the stored equipment, so at the top no request goes out and no queue
    // entry is left waiting.
    if ((typeRankRole == epicupgrade::TAB_ATTACK ? e.attackTier : e.armorTier) == kTopTier) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_REACHED_MAXIMUM_LEVEL"));
        return;
    }
    PopupBlockTouch::ShowUp(kBlockSeconds);
    if (!m_DataSender) return;
    m_DataSender->RequestUpgradeHeroSpecialUpgrade(heroModel->m_HeroId, typeRankRole);
    // One entry for each request sent, in sending order. The entry shares ownership of the hero,
    // so the hero is still there for the reply after the panel has moved on.
    m_SentUpgrades.push_back({heroModel, typeRankRole});
}

void PanelEpicEquipmentCoordination::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != UPGRADE_HERO_SPECIAL_UPGRADE) return;
    // Taken before the reply is decoded, so that a malformed one also uses up its request and
    // later replies keep their own.
    const std::optional<epicupgrade::SentUpgrade> sent = epicupgrade::TakeOldest(m_SentUpgrades, eventId);
    if (!sent || !sent->hero || !sent->hero->epicEquipment) return;
    if (!epicupgrade::HandleReply(data, *sent->hero->epicEquipment, sent->piece, &epicupgrade::ApplyUpgrade))
        return;
    // The panel shows the piece again only when it still shows that piece.
    if (sent->hero == heroModel && sent->piece == typeRankRole) SetData(heroModel, typeRankRole);
    // Called for each applied reply, even when the panel now shows another piece and was not
    // redrawn.
    if (cbUpgradeSusscess) cbUpgradeSusscess();
}
