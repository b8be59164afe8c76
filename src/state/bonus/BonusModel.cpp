/*
 * Decodes flat lists of 64-bit numbers into typed reward records and turns those records into
 * items for display. A list holds its records back to back, a kind followed by that kind's
 * elements; Decode walks it with a cursor and gives each record the next reward index. That index
 * ties records spread over several typed lists back to their original order. Received lists can
 * also write new totals to GameContext while they are read, and PlayerInventory is updated once
 * after the walk, unless a record was cut.
 */
#include "state/bonus/BonusModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "campaign/CelestialModel.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "platform/PublisherTracking.h"
#include "startup/AppsFlyerHelper.h"
#include "state/context/GameContext.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/ItemVipExp.h"
#include "state/items/PlayerInventory.h"

using engine::Debug;

namespace {

// Only the low 32 bits of such an element count, as a signed number.
int32_t Low32(int64_t value) { return static_cast<int32_t>(value); }

// The currency kinds and the consumable key each record gets.
struct CurrencyKind {
    int kind;
    int itemKey;
};
// A currency handled through CurrencyKey in a fetcher needs a row here, or its record gets the key
// -1.
constexpr CurrencyKind kCurrencyKinds[] = {
    {BonusModel::BONUS_GOLD, ItemConsumable::ITEM_KEY_GOLD},
    {BonusModel::BONUS_GEM, ItemConsumable::ITEM_KEY_GEM},
    {BonusModel::BONUS_EXP, ItemConsumable::ITEM_KEY_EXP},
    {BonusModel::BONUS_PELK, ItemConsumable::ITEM_KEY_PELK_TOKEN},
    {BonusModel::BONUS_RUVO, ItemConsumable::ITEM_KEY_RUVO_TOKEN},
};

int CurrencyKey(int kind) {
    for (const auto& c : kCurrencyKinds) {
        if (c.kind == kind) return c.itemKey;
    }
    return -1;
}

// Gems given as material become shard records told apart by their type, while BONUS_GEM_NFT makes
// gem records. A material type that is neither listed here nor a consumable makes no record at
// all.
bool IsShardMaterial(int materialType) {
    return materialType == BonusModel::MATERIAL_TYPE_HERO_SHARD ||
           materialType == BonusModel::MATERIAL_TYPE_ARTIFACT_SHARD ||
           materialType == BonusModel::MATERIAL_TYPE_GEM;
}

// Consumable keys with a session counter that the cost checks nevertheless count in the inventory.
constexpr int kCountedByInventory[] = {
    ItemConsumable::ITEM_KEY_SEAL_BOOK_NORMAL, ItemConsumable::ITEM_KEY_SEAL_BOOK_DL,
    ItemConsumable::ITEM_KEY_VUZIVADIDA_COIN, ItemConsumable::ITEM_KEY_PELK_TOKEN};

// Reads one record's elements in order. Once an element lies past the end of the list the read
// fails, and the record is cut.
class RecordReader {
public:
    // The cursor stands on the kind, so reading starts one element after it. The list is held by
    // reference and must outlive the reader.
    RecordReader(const std::vector<int64_t>& list, int cursor) : m_List(list), m_Next(size_t(cursor) + 1) {}

    bool Long(int64_t& out) {
        // A failed read changes neither out nor the position.
        if (m_Next >= m_List.size()) return false;
        out = m_List[m_Next++];
        return true;
    }
    bool Int(int& out) {
        int64_t value = 0;
        if (!Long(value)) return false;
        out = Low32(value);
        return true;
    }
    template <class... T>
    bool Ints(T&... out) {
        // The fold runs left to right and stops at the first failure, so the arguments must be
        // given in the order the elements have in the list.
        return (Int(out) && ...);
    }
    // An element that belongs to the record but is never read (nor required to be there).
    void Skip() { ++m_Next; }
    // The position after the last element taken, which becomes the next cursor. After Skip it can
    // lie past the end of the list, which simply ends the loop in Decode.
    int Next() const { return static_cast<int>(m_Next); }

private:
    const std::vector<int64_t>& m_List;
    size_t m_Next;
};

std::string JoinList(const std::vector<int64_t>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + std::to_string(list[i]);
    return text;
}

// Walks the whole list and returns a model in every case, with the records read so far when it has
// to stop early. A preview of {BONUS_GOLD, 500, BONUS_HERO, 7} moves the cursor from 0 to 2 to 4
// and gives the gold reward index 0 and the hero index 1.
std::shared_ptr<BonusModel> Decode(const std::vector<int64_t>& list, bool received,
                                   bool addBonusToInventory) {
    auto bm = std::make_shared<BonusModel>();
    const char* form = received ? "received" : "preview";
    int cursor = 0;
    int rewardIndex = 0;
    bool cut = false;
    while (size_t(cursor) < list.size()) {
        int next =
            received ? BonusModel::FetchBonusItemReceived(*bm, list, cursor, rewardIndex, addBonusToInventory)
                     : BonusModel::FetchBonusItemPreview(*bm, list, cursor, rewardIndex);
        // Counted before the result is checked and also when the record made no entry, so an index
        // equals the record's position among the records of the list.
        ++rewardIndex;
        // Tested before the no-progress check, so that a cut record sets the flag that holds back
        // the inventory update.
        if (next == BonusModel::CURSOR_RECORD_CUT) {
            Debug::LogError(std::string("------ Error parsing bonus ") + form + " 2");
            Debug::LogError(JoinList(list));
            cut = true;
            break;
        }
        // A fetcher returns the cursor unchanged for an unknown kind. The length of such a record
        // is not known, so nothing after it can be read, and going on would loop forever. Unlike
        // after a cut, the complete records before it still reach the inventory.
        if (next <= cursor) {
            Debug::LogError(std::string("------ Error parsing bonus ") + form + " 1");
            Debug::LogError(JoinList(list));
            break;
        }
        cursor = next;
    }
    // A cut list is not applied to the inventory: what it would add is not known for sure.
    if (received && addBonusToInventory && !cut) PlayerInventory::GetInstance().UpdateFromBonusModel(*bm);
    return bm;
}

// The record is taken by value and stamped here, so every decoded entry gets its reward index in
// one place.
template <class Record>
void Append(std::vector<Record>& list, Record record, int rewardIndex) {
    record.m_IndexReward = rewardIndex;
    list.push_back(std::move(record));
}

// The pointer leads into the vector itself, so it must not be kept across an insert or erase.
template <class Record>
const Record* FirstWithIndex(const std::vector<Record>& list, int index) {
    for (const auto& r : list) {
        if (r.m_IndexReward == index) return &r;
    }
    return nullptr;
}

// The first record of the index that gives something.
template <class Record>
const Record* FirstGivenWithIndex(const std::vector<Record>& list, int index) {
    for (const auto& r : list) {
        if (r.m_IndexReward == index && r.m_NumberAdd > 0) return &r;
    }
    return nullptr;
}

// ---- Display models

ModelObject ModelOf(const BonusAvatar& r) {
    // Type 0 avatars are built from the id alone; any other type has to be found in the special
    // avatar list, otherwise there is no model.
    if (r.m_TypeAvatar == 0) {
        auto avatar = std::make_shared<ItemAvatar>();
        avatar->m_TypeAvatar = 0;
        avatar->m_ItemKey = r.m_AvatarId;
        return avatar;
    }
    for (const auto& special : DbManager::GetInstance().m_ListItemSpecialAvatar) {
        // A copy is handed out so that changing the shown item's own fields does not alter the
        // table entry.
        if (special && special->m_ItemKey == r.m_AvatarId) return special->ShallowCopy();
    }
    Debug::LogError("------ ERROR:Avatar id not found: " + std::to_string(r.m_AvatarId));
    return nullptr;
}

ModelObject ModelOf(const BonusVipExp& r) {
    auto vip = std::make_shared<ItemVipExp>();
    vip->m_ExpValue = r.m_NumberAdd;
    return vip;
}

ModelObject ModelOf(const BonusHero& r) {
    auto hero = PlayerInventory::GetInstance().GetHeroModelById(r.m_HeroId);
    if (!hero) return nullptr;
    // A rewarded hero is shown at level 1, whatever level the looked-up model had.
    hero->m_Level = 1;
    return hero;
}

ModelObject ModelOf(const BonusAvatarFrame& r) {
    auto frame = DbManager::GetInstance().GetAvatarFrameCopy(r.m_AvatarFrameId);
    if (!frame) return nullptr;
    // The shown frame carries the id of the record, whatever key the looked-up frame had.
    frame->m_ItemKey = r.m_AvatarFrameId;
    return frame;
}

// A static copy showing the amount given; none when the tables lack the key.
template <class Item>
ModelObject Showing(std::shared_ptr<Item> copy, int64_t number) {
    if (!copy) return nullptr;
    // The amount is converted to the declared type of the item's own m_Number, so one template
    // serves items whose counts differ in width.
    copy->m_Number = static_cast<decltype(copy->m_Number)>(number);
    return copy;
}

ModelObject ModelOf(const BonusItemEquipment& r) {
    return Showing(DbManager::GetInstance().GetItemEquipmentCopy(r.m_ItemKey), r.m_NumberAdd);
}

ModelObject ModelOf(const BonusGem& r) {
    auto gem = PlayerInventory::GetInstance().GetItemGem(r.m_GemId);
    // A gem record carries no amount, so a single gem is shown.
    gem->m_Number = 1;
    return gem;
}

ModelObject ModelOf(const BonusItemConsumable& r) {
    return Showing(DbManager::GetInstance().GetItemConsumableCopy(r.m_ItemKey), r.m_NumberAdd);
}

ModelObject ModelOf(const BonusItemShard& r) {
    return Showing(DbManager::GetInstance().GetItemShardCopy(r.m_ItemKey, r.m_TypeShard), r.m_NumberAdd);
}

ModelObject ModelOf(const BonusItemArtifact& r) {
    auto item = DbManager::GetInstance().GetItemArtifactCopy(r.m_ArtifactKey);
    // The star comes from the record and not from the table. A missing table entry skips this and
    // also makes Showing return an empty model.
    if (item) item->m_Star = r.m_ArtifacStar;
    return Showing(item, r.m_NumberAdd);
}

// RemoveItemBonus copies the frame of the table itself; no stand-in frame for an unknown id.
ModelObject RemovedFrameModel(const BonusAvatarFrame& r) {
    const auto& frames = DbManager::GetInstance().m_ListAvatarFrame;
    if (!frames) return nullptr;
    for (const auto& frame : *frames) {
        if (frame && frame->m_ItemKey == r.m_AvatarFrameId) return frame->ShallowCopy();
    }
    return nullptr;
}

// Removes the first record with the index and makes its model. True means a record was removed,
// even when make gave an empty model, so the caller stops searching the other lists.
template <class Record, class MakeModel>
bool TakeRecord(std::vector<Record>& list, int index, MakeModel make, ModelObject& out) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.m_IndexReward == index; });
    if (it == list.end()) return false;
    // Copied before the erase, which destroys the element and invalidates the iterator.
    Record record = *it;
    list.erase(it);
    out = make(record);
    return true;
}

template <class Record>
void RaiseBound(const std::vector<Record>& list, int& highest) {
    for (const auto& r : list) highest = std::max(highest, r.m_IndexReward);
}

}  // namespace

// Only builds records: neither GameContext nor PlayerInventory is changed.
std::shared_ptr<BonusModel> BonusModel::ParseBonusPreview(const std::vector<int64_t>& lstLong) {
    return Decode(lstLong, false, false);
}

std::shared_ptr<BonusModel> BonusModel::ParseBonusReceived(const std::vector<int64_t>& lstLong,
                                                           bool addBonusToInventory) {
    return Decode(lstLong, true, addBonusToInventory);
}

// Reads one record of the preview form and adds at most one entry. The result is the position
// after the record, CURSOR_RECORD_CUT when the list ends inside it, or cursorIndex itself for an
// unknown kind. Preview records carry only amounts, so -1 is passed where the received form passes
// the new total.
int BonusModel::FetchBonusItemPreview(BonusModel& bm, const std::vector<int64_t>& lstData, int cursorIndex,
                                      int rewardIndex) {
    if (cursorIndex < 0 || size_t(cursorIndex) >= lstData.size()) return CURSOR_RECORD_CUT;
    const int kind = Low32(lstData[cursorIndex]);
    RecordReader in(lstData, cursorIndex);
    switch (kind) {
        case BONUS_GOLD:
        case BONUS_GEM:
        case BONUS_EXP:
        case BONUS_PELK:
        case BONUS_RUVO: {
            // Consumable amounts are whole 64-bit numbers (tables give them so), as in the received form.
            int64_t amount = 0;
            if (!in.Long(amount)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusConsumable, BonusItemConsumable(CurrencyKey(kind), amount, -1), rewardIndex);
            break;
        }
        case BONUS_MATERIAL: {
            int type = 0, key = 0;
            int64_t amount = 0;
            // All elements are read before the type is looked at, so a type that makes no entry
            // still moves the cursor over the full record, from 0 to 4 for the first one.
            if (!in.Ints(type, key) || !in.Long(amount)) return CURSOR_RECORD_CUT;
            if (type == MATERIAL_TYPE_CONSUMABLE) {
                Append(bm.m_LstBonusConsumable, BonusItemConsumable(key, amount, -1), rewardIndex);
            } else if (IsShardMaterial(type)) {
                // Shard amounts keep only their low 32 bits, while consumable amounts stay 64-bit.
                Append(bm.m_LstBonusShard, BonusItemShard(key, type, Low32(amount), -1), rewardIndex);
            }
            break;
        }
        case BONUS_HERO: {
            int heroId = 0;
            if (!in.Ints(heroId)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusHero, BonusHero(heroId), rewardIndex);
            break;
        }
        case BONUS_EQUIPMENT: {
            int key = 0, amount = 0;
            if (!in.Ints(key, amount)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusEquipment, BonusItemEquipment(key, amount, -1), rewardIndex);
            break;
        }
        case BONUS_ARTIFACT: {
            int key = 0, star = 0, amount = 0;
            // Elements come as key, star, amount; the received form puts the new total between
            // star and amount.
            if (!in.Ints(key, star, amount)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusArtifact, BonusItemArtifact(key, star, amount, -1), rewardIndex);
            break;
        }
        case BONUS_AVATAR: {
            int type = 0, id = 0;
            if (!in.Ints(type, id)) return CURSOR_RECORD_CUT;
            BonusAvatar avatar(id);
            avatar.m_TypeAvatar = type;
            Append(bm.m_LstBonusAvatar, avatar, rewardIndex);
            break;
        }
        case BONUS_VIP_EXP: {
            int amount = 0;
            if (!in.Ints(amount)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusVipExp, BonusVipExp(amount, -1), rewardIndex);
            break;
        }
        case BONUS_AVATAR_FRAME: {
            int id = 0;
            if (!in.Ints(id)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusAvatarFrame, BonusAvatarFrame(id), rewardIndex);
            break;
        }
        case BONUS_GEM_NFT: {
            int id = 0;
            if (!in.Ints(id)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusGem, BonusGem(id), rewardIndex);
            break;
        }
        default:
            return cursorIndex;
    }
    return in.Next();
}

// Reads one record of the received form, with the same results as the preview fetcher. Where a
// record has amounts, the new total comes before the amount added. Context values are set to that
// total and not increased, so applying the same record twice gives the same state. These writes
// happen during the walk: if a later record is cut, those of the earlier records remain.
int BonusModel::FetchBonusItemReceived(BonusModel& bm, const std::vector<int64_t>& lstData, int cursorIndex,
                                       int rewardIndex, bool addBonusToInventory) {
    if (cursorIndex < 0 || size_t(cursorIndex) >= lstData.size()) return CURSOR_RECORD_CUT;
    GameContext& context = GameContext::GetIntance();
    const int kind = Low32(lstData[cursorIndex]);
    RecordReader in(lstData, cursorIndex);
    switch (kind) {
        case BONUS_GOLD:
        case BONUS_GEM:
        case BONUS_PELK:
        case BONUS_RUVO: {
            int64_t total = 0, added = 0;
            if (!in.Long(total) || !in.Long(added)) return CURSOR_RECORD_CUT;
            const int key = CurrencyKey(kind);
            // The list gives the total first, but the record takes the added amount first.
            // {BONUS_GOLD, 1500, 500} makes a record of 500 added with a total of 1500, and m_Gold
            // becomes 1500.
            Append(bm.m_LstBonusConsumable, BonusItemConsumable(key, added, total), rewardIndex);
            if (kind != BONUS_GOLD) {
                Debug::Log("--------- Gem changed " + std::to_string(added) + "/" + std::to_string(total));
            }
            if (addBonusToInventory) {
                if (kind == BONUS_GOLD) {
                    // Gold is written straight to its own field; the other currencies go through
                    // the counter that belongs to their key.
                    context.m_Gold = total;
                } else {
                    UpdateItemNumberToGameContext(key, total);
                }
            }
            break;
        }
        case BONUS_MATERIAL: {
            int type = 0, key = 0;
            int64_t total = 0, added = 0;
            if (!in.Ints(type, key) || !in.Long(total) || !in.Long(added)) return CURSOR_RECORD_CUT;
            if (type == MATERIAL_TYPE_CONSUMABLE) {
                Append(bm.m_LstBonusConsumable, BonusItemConsumable(key, added, total), rewardIndex);
                if (addBonusToInventory) UpdateItemNumberToGameContext(key, total);
            } else if (IsShardMaterial(type)) {
                // Nothing is written to GameContext for shards; the new total travels only in the
                // record.
                Append(bm.m_LstBonusShard, BonusItemShard(key, type, Low32(added), Low32(total)),
                       rewardIndex);
            }
            break;
        }
        case BONUS_EXP: {
            int level = 0;
            if (!in.Ints(level)) return CURSOR_RECORD_CUT;
            // The level is taken before the rest of the record is read, so it stays even when the
            // record turns out to be cut.
            TrackingLevelAchieved(context.m_PlayerLevel, level);
            // Set after the tracking call, which compares against the old level, and also when
            // addBonusToInventory is false. The experience below is stored only when that flag is
            // set.
            context.m_PlayerLevel = level;
            int64_t total = 0, added = 0;
            if (!in.Long(total) || !in.Long(added)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusConsumable, BonusItemConsumable(ItemConsumable::ITEM_KEY_EXP, added, total),
                   rewardIndex);
            if (addBonusToInventory) context.m_Exp = total;
            break;
        }
        case BONUS_HERO: {
            int64_t heroId = 0;
            if (!in.Long(heroId)) return CURSOR_RECORD_CUT;
            // The element after the id is passed over without a bounds check. {BONUS_HERO, 7}
            // still gives hero 7: the next position is 3, past the end at 2, and the walk ends
            // normally.
            in.Skip();
            Append(bm.m_LstBonusHero, BonusHero(heroId), rewardIndex);
            break;
        }
        case BONUS_EQUIPMENT: {
            int key = 0, total = 0, added = 0;
            if (!in.Ints(key, total, added)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusEquipment, BonusItemEquipment(key, added, total), rewardIndex);
            break;
        }
        case BONUS_ARTIFACT: {
            int key = 0, star = 0, total = 0, added = 0;
            if (!in.Ints(key, star, total, added)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusArtifact, BonusItemArtifact(key, star, added, total), rewardIndex);
            break;
        }
        case BONUS_AVATAR: {
            int type = 0, id = 0;
            if (!in.Ints(type, id)) return CURSOR_RECORD_CUT;
            BonusAvatar avatar(id);
            avatar.m_TypeAvatar = type;
            Append(bm.m_LstBonusAvatar, avatar, rewardIndex);
            if (addBonusToInventory) UpdateAvatarToGameContext(type, id);
            break;
        }
        case BONUS_VIP_EXP: {
            int levelVip = 0;
            if (!in.Ints(levelVip)) return CURSOR_RECORD_CUT;
            // Has to run before UpdateVipExpToGameContext replaces m_LevelVIP, the level it
            // compares against.
            TrackingVipAchieved(context.m_LevelVIP, levelVip);
            int total = 0, added = 0;
            if (!in.Ints(total, added)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusVipExp, BonusVipExp(added, total), rewardIndex);
            if (addBonusToInventory) UpdateVipExpToGameContext(levelVip, total);
            break;
        }
        case BONUS_AVATAR_FRAME: {
            int id = 0;
            if (!in.Ints(id)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusAvatarFrame, BonusAvatarFrame(id), rewardIndex);
            if (addBonusToInventory) UpdateAvatarFrameToGameContext(id);
            break;
        }
        case BONUS_GEM_NFT: {
            int id = 0;
            if (!in.Ints(id)) return CURSOR_RECORD_CUT;
            Append(bm.m_LstBonusGem, BonusGem(id), rewardIndex);
            break;
        }
        default:
            return cursorIndex;
    }
    return in.Next();
}

void BonusModel::UpdateItemNumberToGameContext(int itemKey, int64_t itemNumber) {
    // A key without a session counter gives null and is ignored here.
    if (int64_t* counter = GameContext::GetIntance().CounterOfItemKey(itemKey)) *counter = itemNumber;
}

void BonusModel::UpdateVipExpToGameContext(int levelVip, int vipExp) {
    GameContext& context = GameContext::GetIntance();
    context.m_LevelVIP = levelVip;
    // The float is exact up to 16777216; larger totals are rounded.
    context.m_ExpVIP = static_cast<float>(vipExp);
}

void BonusModel::UpdateAvatarToGameContext(int type, int avatarId) {
    GameContext& context = GameContext::GetIntance();
    auto it = context.m_LstAvatar.find(type);
    // A type that has no list yet in the context is ignored and no list is created for it.
    if (it == context.m_LstAvatar.end()) return;
    auto& ids = it->second;
    if (std::find(ids.begin(), ids.end(), avatarId) != ids.end()) return;
    ids.push_back(avatarId);
    // Reached only when the id was new; an avatar already owned leaves both the list and the flag
    // alone.
    context.isGetAllAvatar = false;
}

void BonusModel::UpdateAvatarFrameToGameContext(int avatarFrameId) {
    GameContext& context = GameContext::GetIntance();
    auto& ids = context.m_LstAvatarFrame;
    // As with avatars, a known id changes nothing, so the list stays free of duplicates.
    if (std::find(ids.begin(), ids.end(), avatarFrameId) != ids.end()) return;
    ids.push_back(avatarFrameId);
    context.isGetAllAvatarFrame = false;
}

void BonusModel::TrackingLevelAchieved(int lastLevel, int nowLevel) {
    const std::string userId = std::to_string(GameContext::GetIntance().m_UserId);
    AppsFlyerHelper* attribution = AppsFlyerHelper::Instance();
    // A jump over several levels sends one event with the final level, while every milestone
    // passed is reported on its own below.
    if (nowLevel > lastLevel) attribution->TrackLevelAchieved(userId, nowLevel);
    for (int milestone : AppsFlyerHelper::ARR_MILESTONE_LEVEL) {
        // The old level is excluded and the new one included: going from 9 to 12 reports a
        // milestone at 10 or 12, but not one at 9 or 13. If the level did not rise, nothing
        // matches.
        if (milestone > lastLevel && milestone <= nowLevel)
            attribution->TrackMilestoneLevelAchieved(userId, milestone);
    }
}

// currentVip is the level before the reward and lastVip the level after it. Going from 2 to 5
// reports levels 3 and 5; an unchanged or lower level reports nothing.
void BonusModel::TrackingVipAchieved(int currentVip, int lastVip) {
    const GameContext& context = GameContext::GetIntance();
    auto& tracking = platform::PublisherTracking::Current();
    // Only these levels are reported; walking every level up to a reply's own number could take
    // billions of steps (and overflow at the largest).
    for (const int vip : {3, 5, 7}) {
        if (vip <= currentVip || vip > lastVip) continue;
        if (vip == 5) {
            tracking.TrackingEvent(platform::PublisherEvent::SPENT_CREDIT,
                                   std::to_string(context.m_PlayerLevel));
        } else if (vip == 3 || vip == 7) {
            const std::string name = "user_vip" + std::to_string(vip);
            // The JSON library turns a list of pairs that start with a string into an object, so
            // this gives "event" and a nested "params" with "name" and "server".
            nlohmann::json event = {
                {"event", name}, {"params", {{"name", context.m_Username}, {"server", context.m_IdServer}}}};
            tracking.TrackingEventCustom(name, event.dump());
        }
    }
}

// Tells how many of an item the player has, looking in the place that keeps that item's count.
// Artifacts, heroes and other types without a branch here count as 0.
int64_t BonusModel::GetNumberItemInInventory(const ModelObject& bm) {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    if (auto item = bm.As<ItemConsumable>()) {
        const int key = item->m_ItemKey;
        // Daffodils are counted on the celestial island and are 0 while the context holds no
        // island, so they never reach the counters or the inventory.
        if (key == ItemConsumable::ITEM_KEY_DAFFODIL) {
            const auto& island = GameContext::GetIntance().m_CelestialIsland;
            return island ? island->m_NumberDaffodil : 0;
        }
        bool countedByInventory = std::find(std::begin(kCountedByInventory), std::end(kCountedByInventory),
                                            key) != std::end(kCountedByInventory);
        if (!countedByInventory) {
            // An existing counter is the final answer even at zero; the inventory is asked only
            // when the key has no counter or is in the exception list.
            if (int64_t* counter = GameContext::GetIntance().CounterOfItemKey(key)) return *counter;
        }
        return inventory.CountItemConsumable(key);
    }
    if (auto item = bm.As<ItemEquipment>()) {
        auto owned = inventory.GetItemEquipment(item->m_ItemKey);
        return owned ? owned->m_Number : 0;
    }
    if (auto item = bm.As<ItemShard>()) {
        auto owned = inventory.GetShard(item->m_ItemKey, item->m_ShardType);
        return owned ? owned->m_Number : 0;
    }
    if (auto item = bm.As<ItemGem>()) return inventory.GetItemGem(item->GemId())->m_Number;
    return 0;
}

// The model serves as the price: its key says what is needed and its own m_Number how many. Owning
// exactly that many is enough, so 100 owned covers a need of 100.
bool BonusModel::CheckNumberItemEnough(const ModelObject& bm) {
    int64_t need = 0;
    if (auto item = bm.As<ItemConsumable>()) {
        need = item->m_Number;
    } else if (auto item = bm.As<ItemEquipment>()) {
        need = item->m_Number;
    } else if (auto item = bm.As<ItemShard>()) {
        need = item->m_Number;
    } else if (auto item = bm.As<ItemGem>()) {
        need = item->m_Number;
    } else {
        // A type with no count to compare is refused, instead of passing with a need of 0.
        return false;
    }
    return GetNumberItemInInventory(bm) >= need;
}

int64_t BonusModel::GetNumberItemObj(const ModelObject& item) {
    // Heroes are asked first, through their own count, because the code below handles only item
    // models.
    if (auto hero = item.As<HeroModel>()) return hero->m_Number;
    const auto& model = item.Item();
    if (!model) return 0;
    bool counted = item.As<ItemConsumable>() || item.As<ItemEquipment>() || item.As<ItemShard>() ||
                   item.As<ItemArtifact>() || item.As<ItemGem>() || item.As<ItemAvatar>() ||
                   item.As<ItemAvatarFrame>();
    // An item whose type is not in the list above gives 0, even if it has a number of its own.
    return counted ? model->GetNumber() : 0;
}

std::shared_ptr<BonusModel> BonusModel::RandomBonus(int numBonus) {
    // Utils.RandomInt's rules: [from, to) once the range spans two or more.
    if (numBonus < 1) numBonus = engine::Random::Range(2, 7);
    std::vector<int64_t> list;
    for (int i = 0; i < numBonus; ++i) {
        list.push_back(BONUS_GOLD);
        // The upper bound is left out, so each gold record holds 10000 to 19999.
        list.push_back(engine::Random::Range(10000, 20000));
    }
    // The list is written in the preview form, so the random gold is only shown and never
    // credited.
    return ParseBonusPreview(list);
}

// Builds the display models in reward order by taking, for each index, the matching record of
// every typed list. Records with an amount of zero or less are left out for equipment,
// consumables, shards and artifacts only. Gold at index 0, a hero at 1 and zero gold at 2 thus
// give two models, so positions in the result can differ from reward indices.
std::vector<ModelObject> BonusModel::ToListModelObject(bool /*getNegativeItemNumber*/) const {
    std::vector<ModelObject> models;
    auto add = [&](const auto* record) {
        if (!record) return;
        // A record whose model cannot be made, such as a key missing from the tables, is left out
        // silently.
        if (ModelObject model = ModelOf(*record)) models.push_back(std::move(model));
    };
    const int bound = GetTotalItemForIterate();
    for (int i = 0; i < bound; ++i) {
        add(FirstWithIndex(m_LstBonusAvatar, i));
        add(FirstWithIndex(m_LstBonusVipExp, i));
        add(FirstWithIndex(m_LstBonusHero, i));
        add(FirstWithIndex(m_LstBonusAvatarFrame, i));
        add(FirstGivenWithIndex(m_LstBonusEquipment, i));
        add(FirstWithIndex(m_LstBonusGem, i));
        add(FirstGivenWithIndex(m_LstBonusConsumable, i));
        add(FirstGivenWithIndex(m_LstBonusShard, i));
        add(FirstGivenWithIndex(m_LstBonusArtifact, i));
    }
    // Extras are ready-made models outside the index order, so they follow all decoded rewards.
    for (const auto& extra : m_LstObjectModelExtra) models.push_back(extra);
    return models;
}

// Covers only equipment, gems, consumables, shards and artifacts, and leaves out the extras too.
// Unlike ToListModelObject it does not filter by amount, so records of zero or less still appear.
std::vector<std::shared_ptr<ItemModel>> BonusModel::ToListItemModelByOrder() const {
    std::vector<std::shared_ptr<ItemModel>> models;
    auto add = [&](const auto* record) {
        if (!record) return;
        ModelObject model = ModelOf(*record);
        if (model.Item()) models.push_back(model.Item());
    };
    const int bound = GetTotalItemForIterate();
    for (int i = 0; i < bound; ++i) {
        add(FirstWithIndex(m_LstBonusEquipment, i));
        add(FirstWithIndex(m_LstBonusGem, i));
        add(FirstWithIndex(m_LstBonusConsumable, i));
        add(FirstWithIndex(m_LstBonusShard, i));
        add(FirstWithIndex(m_LstBonusArtifact, i));
    }
    return models;
}

ModelObject BonusModel::GetFirstGameItem() const {
    auto models = ToListModelObject(false);
    return models.empty() ? ModelObject() : models.front();
}

std::shared_ptr<ItemConsumable> BonusModel::GetFirstItemConsumable() const {
    for (const auto& model : ToListModelObject(false)) {
        // The extras are searched as well, after the decoded rewards.
        if (auto item = model.As<ItemConsumable>()) return item;
    }
    return nullptr;
}

// Asks for something that can be shown: a record whose model cannot be made does not count.
bool BonusModel::HasGreaterThanZeroItem() const { return !ToListModelObject(false).empty(); }

// Judges the records themselves without making models. A lone special avatar missing from its
// table therefore makes this false, while HasGreaterThanZeroItem is false as well.
bool BonusModel::IsEmpty() const {
    if (!m_LstBonusHero.empty() || !m_LstBonusGem.empty() || !m_LstBonusAvatar.empty() ||
        !m_LstObjectModelExtra.empty() || !m_LstBonusVipExp.empty() || !m_LstBonusAvatarFrame.empty()) {
        return false;
    }
    // These four kinds can be present with nothing to give, so only an amount of at least 1
    // counts.
    auto anyGiven = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& r) { return r.m_NumberAdd >= 1; });
    };
    return !(anyGiven(m_LstBonusArtifact) || anyGiven(m_LstBonusConsumable) ||
             anyGiven(m_LstBonusEquipment) || anyGiven(m_LstBonusShard));
}

// Takes out one record by its reward index and returns its model. The other records keep their
// indices, so indices noted earlier stay usable after a removal. An empty result means either that
// no record had the index or that its model could not be made. Extras are never removed here.
ModelObject BonusModel::RemoveItemBonus(int indexRemove) {
    ModelObject model;
    // ModelOf is an overload set and cannot be passed by name; the lambda lets each record type
    // pick its own overload.
    auto made = [](const auto& r) { return ModelOf(r); };
    // A special avatar missing from its table is removed like any record whose model cannot be made.
    if (TakeRecord(m_LstBonusAvatar, indexRemove, made, model) ||
        TakeRecord(m_LstBonusAvatarFrame, indexRemove, RemovedFrameModel, model) ||
        TakeRecord(m_LstBonusVipExp, indexRemove, made, model) ||
        TakeRecord(m_LstBonusHero, indexRemove, made, model) ||
        TakeRecord(m_LstBonusGem, indexRemove, made, model) ||
        TakeRecord(m_LstBonusEquipment, indexRemove, made, model) ||
        TakeRecord(m_LstBonusConsumable, indexRemove, made, model) ||
        TakeRecord(m_LstBonusShard, indexRemove, made, model) ||
        TakeRecord(m_LstBonusArtifact, indexRemove, made, model)) {
        return model;
    }
    return {};
}

int BonusModel::GetTotalItemForIterate() const {
    // Bounded by the highest reward index, not by the record count: records that made no entry (an
    // unknown material) still use up indices, and the rewards after them must show too.
    int highest = -1;
    RaiseBound(m_LstBonusHero, highest);
    RaiseBound(m_LstBonusGem, highest);
    RaiseBound(m_LstBonusEquipment, highest);
    RaiseBound(m_LstBonusConsumable, highest);
    RaiseBound(m_LstBonusShard, highest);
    RaiseBound(m_LstBonusArtifact, highest);
    RaiseBound(m_LstBonusAvatar, highest);
    RaiseBound(m_LstBonusAvatarFrame, highest);
    RaiseBound(m_LstBonusVipExp, highest);
    // One past the highest index, for use as a loop bound: a highest index of 4 gives 5, and with
    // no records the starting -1 gives 0.
    return highest + 1;
}

void BonusModel::PrintOut() const {
    Debug::Log("------ Num item equipment : " + std::to_string(m_LstBonusEquipment.size()));
    Debug::Log("------ Num bonus hero : " + std::to_string(m_LstBonusHero.size()));
    Debug::Log("------ Num item consume : " + std::to_string(m_LstBonusConsumable.size()));
    Debug::Log("------ Num item artifact : " + std::to_string(m_LstBonusArtifact.size()));
    Debug::Log("------ Num shard : " + std::to_string(m_LstBonusShard.size()));
    for (const auto& r : m_LstBonusConsumable) {
        Debug::Log("------- ");
        Debug::Log("    - Type consume: " + std::to_string(r.m_ItemKey));
        // Records from the preview form show -1 here, since that form carries no totals.
        Debug::Log("    - Number current: " + std::to_string(r.m_NumberCurrent));
        Debug::Log("    - Number add: " + std::to_string(r.m_NumberAdd));
    }
}
