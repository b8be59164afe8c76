/*
 * Draws one epic piece's enhance state and sends its upgrade requests. SetData picks the hero and
 * piece and redraws from the hero's epic record. A click queues each request with the hero and
 * piece it was made for, and ProcessKEvent pairs a reply with the oldest one, so the reply still
 * reaches the right record after the panel has moved to another piece. The record is changed
 * first, then the panel is redrawn, then the callback runs.
 */
#include "items/epic/PanelEpicEquipmentStrengthen.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "heroes/EpicEquipment.h"
#include "items/CurvedItem.h"
#include "items/epic/EpicUpgradeReplies.h"
#include "items/epic/FiledResourceItem.h"
#include "requests/DataSender.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

// The material icon and count are set before the record check, so they are refreshed even for a
// hero without an epic record; the other widgets then keep what they showed.
void PanelEpicEquipmentStrengthen::SetData(std::shared_ptr<HeroModel> hero, int piece) {
    heroModel = std::move(hero);
    typeRankRole = piece;
    if (m_ImgNguyenLieu) m_ImgNguyenLieu->SetSprite(ResourceHelper::LoadItemConsumableSprite(m_IdNguyenLieu));
    if (m_TextNguyenLieu)
        m_TextNguyenLieu->SetText(
            std::to_string(PlayerInventory::GetInstance().GetNumberItemConsumable(m_IdNguyenLieu)));
    if (!heroModel || !heroModel->epicEquipment) return;
    const EpicEquipment& e = *heroModel->epicEquipment;
    // Any piece other than TAB_ATTACK is read as armor here.
    const bool attack = piece == epicupgrade::TAB_ATTACK;
    if (m_TextCurrent) m_TextCurrent->SetText("+" + std::to_string(attack ? e.attackNormal : e.armorNormal));
    if (m_TextNext)
        m_TextNext->SetText("+" + std::to_string(attack ? e.nextAttackNormal : e.nextArmorNormal));
    if (m_Stars) m_Stars->SetStar(static_cast<int>(attack ? e.attackTier : e.armorTier));
    epicupgrade::ShowSprite(m_ImgPiece.get(), "HeroSpecialEquip",
                            epicupgrade::PieceSpriteName(*heroModel, piece));
    epicupgrade::ShowSprite(m_ImgStat1.get(), "HeroInfo", epicupgrade::StatIconName(piece));
    epicupgrade::ShowSprite(m_ImgStat2.get(), "HeroInfo", epicupgrade::StatIconName(piece));
    const bool atMaximum = (attack ? e.attackLevel : e.armorLevel) == e.maxLevelEnhance;
    if (m_GoGroupMax) m_GoGroupMax->SetActive(atMaximum);
    if (m_GoGroupNotMax) m_GoGroupNotMax->SetActive(!atMaximum);
    FiledResourceItem::FillRow(arrFee, attack ? e.listFeeEnhanceAttack : e.listFeeEnhanceArmor, atMaximum);
}

void PanelEpicEquipmentStrengthen::ButtonUpgradeClick() {
    if (!heroModel) return;
    // The server refuses what is past the maximum.
    PopupBlockTouch::ShowUp(kBlockSeconds);
    if (!m_DataSender) return;
    m_DataSender->RequestUpgradeHeroSpecialEnhance(heroModel->m_HeroId, typeRankRole);
    // The order of the queue must stay the order of sending, because a reply is matched to the
    // oldest entry.
    m_SentUpgrades.push_back({heroModel, typeRankRole});
}

void PanelEpicEquipmentStrengthen::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != UPGRADE_HERO_SPECIAL_ENHANCE) return;
    const std::optional<epicupgrade::SentUpgrade> sent = epicupgrade::TakeOldest(m_SentUpgrades, eventId);
    if (!sent || !sent->hero || !sent->hero->epicEquipment) return;
    if (!epicupgrade::HandleReply(data, *sent->hero->epicEquipment, sent->piece, &epicupgrade::ApplyEnhance))
        return;
    // The panel shows the piece again only when it still shows that piece.
    if (sent->hero == heroModel && sent->piece == typeRankRole) SetData(heroModel, typeRankRole);
    // Runs even when the reply was for a piece this panel no longer shows, since the record has
    // changed all the same.
    if (cbUpgradeSuscess) cbUpgradeSuscess();
}
