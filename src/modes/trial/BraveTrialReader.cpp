/*
 * Converts the trial's status message into hero lists, ladder stages and chest offers. Heroes all
 * pass through ImportHero, after which their health is set in one of two ways: trial heroes get
 * real hit points, opponents a plain percent. Both ladders share FillOpponent and differ in their
 * rewards. ReadMarket sorts into chests what ReadMarketEntry accepts. Heroes and market entries
 * that cannot be read are skipped, so the results can be shorter than the input.
 */
#include "modes/trial/BraveTrialReader.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "modes/trial/BraveTrialStageInfo.h"
#include "modes/trial/BraveTrialStageInfoNew.h"
#include "net/proto/Messages.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace BraveTrialReader {

namespace {

constexpr int kFullPercent = 100;
// Separates price from goods within a market entry.
constexpr int64_t kPriceEnd = -1;

// Text of nothing but spaces, tabs and line breaks becomes empty; other text comes back unchanged,
// outer spaces included.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text;
}

// A template because the two stage types are filled through the same field names.
template <class Info>
void FillOpponent(Info& info, const pbdson::PbStage& stage, size_t position, int current) {
    // Ids count from 1 but current counts from 0: with current 4, the stage at position 4 is
    // enabled and has id 5. A current outside the list enables none.
    info.m_StageId = static_cast<int>(position) + 1;
    const auto& avatar = stage.avatar();
    info.m_TypeAvatar = avatar.empty() ? 0 : avatar[0];
    // The avatar list holds type, then id; either one reads 0 when missing.
    info.m_Avatar = avatar.size() < 2 ? 0 : avatar[1];
    info.m_PlayerName = stage.name();
    info.m_PlayerLevel = stage.level();
    info.m_GuildName = Trimmed(stage.clanName());
    info.m_LstHeroModel = ReadOpponents(stage.aHero());
    info.m_Enable = static_cast<int>(position) == current;
    // The power is kept in 32 bits, as the screens show it.
    info.m_Power = static_cast<int>(stage.atkPower());
    info.m_PetId = stage.petId();
}

// The trial hero at its health percent of its maximum, truncated; null for an unknown key.
std::shared_ptr<HeroModel> ImportAtPercent(const pbdson::PbHero& hero) {
    auto model = ImportHero(hero);
    // Runs after the import, so that the maximum is the one this hero has with the message
    // applied. At 50 percent of 1001 the result is 500.5, kept as 500.
    if (model)
        model->mp_Hp = static_cast<int64_t>(static_cast<float>(HealthPercent(hero)) / 100.f *
                                            static_cast<float>(model->mp_HpMax));
    return model;
}

}  // namespace

int HealthPercent(const pbdson::PbHero& hero) { return hero.info().empty() ? 0 : hero.info()[0]; }

std::shared_ptr<HeroModel> ImportHero(const pbdson::PbHero& hero) {
    auto model = DbManager::GetInstance().GetHeroModelCopy(hero.heroId());
    if (!model) {
        engine::Debug::LogWarning("---- Brave trial hero of unknown key " + std::to_string(hero.heroId()));
        return nullptr;
    }
    model->ImportFromPbHero(hero);
    return model;
}

TrialHeroes ReadTrialHeroes(const std::vector<pbdson::PbHero>& heroes) {
    TrialHeroes out;
    // Health 0 goes to revival, 37 to healing and 100 to fullHp. The sorting goes by the percent,
    // not by mp_Hp, which truncation can bring to 0 for a wounded hero with a small maximum: 1
    // percent of 90 is 0.
    for (const pbdson::PbHero& hero : heroes) {
        auto model = ImportAtPercent(hero);
        if (!model) continue;
        const int percent = HealthPercent(hero);
        // A hero without info has no health left: it goes where it can be revived.
        if (percent == 0)
            out.revival->push_back(std::move(model));
        else if (percent > 0 && percent < kFullPercent)
            out.healing->push_back(std::move(model));
        else
            out.fullHp->push_back(std::move(model));
    }
    return out;
}

HeroList ReadHeroesSorted(const std::vector<pbdson::PbHero>& heroes) {
    HeroList out;
    for (const pbdson::PbHero& hero : heroes) {
        if (auto model = ImportAtPercent(hero)) out.push_back(std::move(model));
    }
    CollectionHeroHelper::SortListHeroes(out);
    return out;
}

// The lists hold shared pointers, so the result refers to the same hero objects as the inputs, and
// a change of health shows in both. Only revival is reordered; fullHp and healing are copied
// first. With three full, one wounded and two dead heroes, the dead take indices 4 and 5.
HeroList ComposeLineUp(const HeroList& fullHp, const HeroList& healing, HeroList& revival) {
    HeroList alive(fullHp);
    alive.insert(alive.end(), healing.begin(), healing.end());
    CollectionHeroHelper::SortListHeroes(alive);
    CollectionHeroHelper::SortListHeroes(revival);
    alive.insert(alive.end(), revival.begin(), revival.end());
    return alive;
}

HeroList ReadOpponents(const std::vector<pbdson::PbHero>& heroes) {
    HeroList out;
    for (const pbdson::PbHero& hero : heroes) {
        auto model = ImportHero(hero);
        if (!model) continue;
        // The percent is stored unscaled: 35 percent becomes 35 of 100, so these are not real hit
        // points and do not compare with those of the trial heroes.
        model->mp_Hp = HealthPercent(hero);
        model->mp_HpMax = kFullPercent;
        out.push_back(std::move(model));
    }
    return out;
}

std::vector<std::shared_ptr<BraveTrialStageInfoNew>> ReadStages(const std::vector<pbdson::PbStage>& stages,
                                                                int current) {
    std::vector<std::shared_ptr<BraveTrialStageInfoNew>> out;
    for (size_t i = 0; i < stages.size(); ++i) {
        const pbdson::PbStage& stage = stages[i];
        auto info = std::make_shared<BraveTrialStageInfoNew>();
        FillOpponent(*info, stage, i, current);
        std::vector<int64_t> awards = Utils::ConvertListIntToLong(stage.awards());
        // The badge joins the raw numbers before parsing, so it comes out as part of the same
        // bonus as the stage's awards.
        awards.insert(awards.end(), std::begin(kBadgeAward), std::end(kBadgeAward));
        // Where a list gives no bonus, the stage keeps its default one.
        if (auto bonus = BonusModel::ParseBonusPreview(awards)) info->m_BonusModel = *bonus;
        if (auto extra = BonusModel::ParseBonusPreview(Utils::ConvertListIntToLong(stage.extraAwards())))
            info->m_BonusExtra = *extra;
        out.push_back(std::move(info));
    }
    return out;
}

std::vector<std::shared_ptr<BraveTrialStageInfo>> ReadOlderStages(const std::vector<pbdson::PbStage>& stages,
                                                                  int current) {
    std::vector<std::shared_ptr<BraveTrialStageInfo>> out;
    for (size_t i = 0; i < stages.size(); ++i) {
        auto info = std::make_shared<BraveTrialStageInfo>();
        FillOpponent(*info, stages[i], i, current);
        if (auto bonus = BonusModel::ParseBonusPreview(Utils::ConvertListIntToLong(stages[i].awards())))
            info->m_BonusModel = *bonus;
        out.push_back(std::move(info));
    }
    return out;
}

std::optional<std::pair<int64_t, std::shared_ptr<DataCellShopChest>>> ReadMarketEntry(
    const std::vector<int64_t>& entry) {
    if (entry.empty()) {
        engine::Debug::LogWarning("---- Brave trial market entry without a level");
        return std::nullopt;
    }
    // Layout: level, price, -1, goods. {2, 3, 1, 57, 4, -1, 3, 1, 57, 1} gives level 2, price {3,
    // 1, 57, 4} and goods {3, 1, 57, 1}. Starting at begin() + 1 is valid because an empty entry
    // was refused above. Without a -1, everything after the level is price and the goods are
    // empty.
    const auto firstEnd = std::find(entry.begin() + 1, entry.end(), kPriceEnd);
    const std::vector<int64_t> price(entry.begin() + 1, firstEnd);
    std::vector<int64_t> goods;
    for (auto it = firstEnd; it != entry.end(); ++it)
        if (*it != kPriceEnd) goods.push_back(*it);
    auto priceBonus = BonusModel::ParseBonusPreview(price);
    std::shared_ptr<ItemConsumable> cost;
    // The first non-null price item decides alone: later ones are ignored, even if the first is
    // not a consumable and the entry is refused for it.
    if (priceBonus)
        for (const ModelObject& item : priceBonus->ToListModelObject(false))
            if (item) {
                cost = item.As<ItemConsumable>();
                break;
            }
    if (!cost) {
        engine::Debug::LogWarning("---- Brave trial market entry skipped: its price is not a consumable: " +
                                  Utils::JoinTexts(entry));
        return std::nullopt;
    }
    auto offer = std::make_shared<DataCellShopChest>();
    offer->itemCost = std::move(cost);
    if (auto goodsBonus = BonusModel::ParseBonusPreview(goods))
        offer->lstReward = goodsBonus->ToListModelObject(false);
    return std::make_pair(entry[0], std::move(offer));
}

std::vector<DataChest> ReadMarket(const std::vector<pbdson::CommonVector>& market) {
    // The three chests exist before any entry is read, so an empty market still gives three,
    // without offers.
    std::vector<DataChest> chests(3);
    for (size_t i = 0; i < chests.size(); ++i) chests[i].levelChest = static_cast<int64_t>(i) + 1;
    for (const pbdson::CommonVector& vector : market) {
        auto entry = ReadMarketEntry(vector.aLong());
        if (!entry) continue;
        const int64_t level = entry->first;
        // Must come before the indexing below, which uses level - 1 as the position.
        if (level < 1 || level > 3) {
            engine::Debug::LogWarning("---- Brave trial market entry of chest level " +
                                      std::to_string(level));
            continue;
        }
        ChestOffers& offers = *chests[static_cast<size_t>(level - 1)].lstDataOfOneChest;
        // Taken before the push, so it equals the offer's position. Skipped entries leave no gap
        // in the numbering.
        entry->second->indexCell = static_cast<int64_t>(offers.size());
        offers.push_back(std::move(entry->second));
    }
    return chests;
}

}  // namespace BraveTrialReader
