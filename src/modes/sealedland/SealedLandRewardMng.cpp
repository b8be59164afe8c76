/*
 * Turns the server's flat number lists into power and reward tables per level and keeps them in
 * one shared instance. ReadRewardFromServer builds two modes through SealedLandMode::Make, which
 * splits the rewards and lines them up with the powers; GetRewardForFaction then hands out the
 * table a faction uses.
 */
#include "modes/sealedland/SealedLandRewardMng.h"

#include "engine/Debug.h"
#include "net/proto/Envelope.h"
#include "state/bonus/BonusModel.h"

std::optional<SealedLandMode> SealedLandMode::Make(const std::vector<int64_t>& lstPower,
                                                   const std::vector<int64_t>& lstWinBonus,
                                                   const std::vector<int64_t>& lstSmashBonus) {
    SealedLandMode mode;
    mode.DataPower = lstPower;
    mode.DataWinBonus = parseBonus(lstWinBonus);
    mode.DataSmashBonus = parseBonus(lstSmashBonus);
    // getDataHeroFaction looks up a reward for each power with at(), which throws on a missing
    // key, so the counts are checked first. Surplus rewards are allowed and left out of listLevel.
    if (mode.DataWinBonus.size() < lstPower.size() || mode.DataSmashBonus.size() < lstPower.size())
        return std::nullopt;
    mode.getDataHeroFaction();
    return mode;
}

std::map<int, std::shared_ptr<const BonusModel>> SealedLandMode::parseBonus(
    const std::vector<int64_t>& lstcv) {
    std::map<int, std::shared_ptr<const BonusModel>> out;
    std::vector<int64_t> piece;
    int key = 0;
    for (int64_t value : lstcv) {
        if (value == -1) {
            // {5, 1, -1, 7} gives key 0 from {5, 1} and key 1 from {7}. Two -1 in a row still use
            // up a key with an empty piece, so later rewards keep their level.
            out[key++] = BonusModel::ParseBonusPreview(piece);
            piece.clear();
        } else {
            piece.push_back(value);
        }
    }
    if (!piece.empty()) out[key] = BonusModel::ParseBonusPreview(piece);
    return out;
}

void SealedLandMode::getDataHeroFaction() {
    listLevel = {};
    for (size_t i = 0; i < DataPower.size(); ++i) {
        const int index = static_cast<int>(i);
        listLevel.m_ListBonusChallenge.push_back(DataWinBonus.at(index));
        listLevel.m_ListBonusSmash.push_back(DataSmashBonus.at(index));
    }
    listLevel.m_ListPower = DataPower;
    mlevel = static_cast<int>(DataPower.size());
}

namespace {
std::unique_ptr<SealedLandRewardMng>& Holder() {
    static std::unique_ptr<SealedLandRewardMng> instance;
    return instance;
}
}  // namespace

SealedLandRewardMng& SealedLandRewardMng::Instance() {
    if (!Holder()) Holder() = std::make_unique<SealedLandRewardMng>();
    return *Holder();
}

// The next Instance call builds an empty manager; references taken before the reset are dead.
void SealedLandRewardMng::ResetInstance() { Holder().reset(); }

const SealedLandFactionReward& SealedLandRewardMng::GetRewardForFaction(HeroFaction faction) const {
    static const SealedLandFactionReward kEmpty;
    const std::optional<SealedLandMode>& mode = faction == HeroFaction::LIGHT ? elite : normal;
    return mode ? mode->listLevel : kEmpty;
}

bool SealedLandRewardMng::ReadRewardFromServer(const pbdson::ListCommonVector& lstCv) {
    const auto& v = lstCv.aVector();
    if (v.size() < 6) {
        engine::Debug::LogError("Data Rewards bi thieu");
        return false;
    }
    auto newNormal = SealedLandMode::Make(v[0].aLong(), v[1].aLong(), v[2].aLong());
    auto newElite = SealedLandMode::Make(v[3].aLong(), v[4].aLong(), v[5].aLong());
    if (!newNormal || !newElite) {
        engine::Debug::LogError("Data Rewards bi thieu");
        return false;
    }
    // Assigned only once both tables are built, so a failed reply can't pair a new normal table
    // with an old elite one.
    normal = std::move(newNormal);
    elite = std::move(newElite);
    return true;
}
