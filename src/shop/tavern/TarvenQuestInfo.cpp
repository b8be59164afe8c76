/*
 * Turns the board's status reply into quest objects and orders them for display. ReadStatus walks
 * the vectors in pairs, builds a quest from the first of each pair and passes the second to
 * ReadRequirements for the slots. Reading is lenient: absent numbers fall back to defaults, and
 * bad input is logged or passed over rather than failing the whole board. Sorting is a separate
 * step that the caller runs, since ReadStatus keeps the reply's order.
 */
#include "shop/tavern/TarvenQuestInfo.h"

#include <algorithm>

#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "net/proto/Envelope.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemModel.h"

namespace {

// An index past the end reads as 0, and larger values are cut to 32 bits.
int Int(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? static_cast<int32_t>(v[i]) : 0; }

// The single item of a preview reward list; null (logged) for another count.
std::shared_ptr<ItemModel> SingleReward(const std::vector<int64_t>& preview) {
    auto items = BonusModel::ParseBonusPreview(preview)->ToListItemModelByOrder();
    if (items.size() != 1) {
        engine::Debug::LogWarning(TarvenQuestInfo::kInvalidReward + std::to_string(items.size()));
        return nullptr;
    }
    return items.front();
}

// Gives 10000 for waiting unlocked, 9000 for waiting locked, 100 for in progress and 0 for
// completed. The gaps must stay wider than the 11 points Before can add, or stars and ids would
// outweigh the state.
int Score(const TarvenQuestInfo& q) {
    int score = 0;
    if (q.m_QuestState == TarvenQuestInfo::STATE_WAITING) score = q.m_IsLocked ? 9000 : 10000;
    if (q.m_QuestState == TarvenQuestInfo::STATE_ON_PROCESS) score += 100;
    return score;
}

}  // namespace

TarvenQuestInfo::TarvenQuestInfo(int questId, int questStar, int questState,
                                 std::vector<QuestRequirement> lstRequirement, int timeTotal, int timeElapsed)
    : m_QuestId(questId),
      m_QuestStar(questStar),
      m_LstRequirement(std::move(lstRequirement)),
      m_QuestState(questState),
      m_TimeTotal(timeTotal),
      m_TimeElapsed(questState == STATE_WAITING ? 0 : timeElapsed) {}

std::vector<QuestRequirement> TarvenQuestInfo::ReadRequirements(const std::vector<int64_t>& v) {
    // A negative count becomes 0, which gives an empty list.
    int slots = std::max(0, Int(v, 0));
    if (slots > kMaxSlots) {
        engine::Debug::LogWarning("----- Tarven quest slots read as " + std::to_string(kMaxSlots) + ": " +
                                  std::to_string(slots));
        slots = kMaxSlots;
    }
    const size_t n = static_cast<size_t>(slots);
    std::vector<QuestRequirement> out;
    out.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        // The k-th (kind, value) pair follows the N hero pairs; a missing pair accepts any hero.
        const size_t at = 1 + 2 * n + 2 * k;
        QuestRequirement requirement;
        if (at + 1 < v.size()) {
            const int kind = Int(v, at);
            const int64_t value = v[at + 1];
            switch (kind) {
                case QuestRequirement::REQUIREMENT_STAR:
                    requirement = QuestRequirement(static_cast<int32_t>(value));
                    break;
                case QuestRequirement::REQUIREMENT_FACTION:
                    requirement = QuestRequirement(Utils::ParseFaction(value));
                    break;
                case QuestRequirement::REQUIREMENT_CLASS:
                    requirement = QuestRequirement(Utils::ParseClass(value));
                    break;
                case QuestRequirement::REQUIREMENT_NONE:
                    break;
                default:
                    // An unknown kind drops the slot together with its hero, so the result can be
                    // shorter than N.
                    continue;
            }
        }
        // A missing hero pair is no hero.
        const size_t hero = 1 + 2 * k;
        requirement.m_HeroKey = hero < v.size() ? Int(v, hero) : -1;
        requirement.m_HeroId = hero + 1 < v.size() ? Int(v, hero + 1) : -1;
        out.push_back(requirement);
    }
    return out;
}

TarvenQuestInfo::Status TarvenQuestInfo::ReadStatus(const pbdson::ListCommonVector& reply) {
    Status status;
    const auto& vectors = reply.aVector();
    if (!vectors.empty()) {
        const auto& head = vectors[0].aLong();
        status.m_NumberBasic = Int(head, 0);
        status.m_NumberSenior = Int(head, 1);
        status.m_TimeNextRefresh = Int(head, 2);
        status.m_GemPerQuest = Int(head, 3);
    }
    // Integer division ignores a last vector without its partner: 5 vectors give 2 quests, 4 give
    // 1, and fewer than 3 give none.
    const size_t quests = vectors.size() < 3 ? 0 : (vectors.size() - 1) / 2;
    for (size_t i = 0; i < quests; ++i) {
        const auto& q = vectors[1 + 2 * i].aLong();
        if (q.size() < kQuestNumbers) {
            engine::Debug::LogWarning(kShortQuest + Utils::JoinTexts(q));
            continue;
        }
        const int total = Int(q, 4);
        // The number at index 5 is time left, while the constructor wants time elapsed: a total of
        // 3600 with 600 left gives 3000. For a waiting quest the constructor stores 0 instead.
        auto quest = std::make_shared<TarvenQuestInfo>(Int(q, 0), Int(q, 1), Int(q, 2),
                                                       ReadRequirements(vectors[2 + 2 * i].aLong()), total,
                                                       total - Int(q, 5));
        quest->m_IsLocked = Int(q, 3) == 1;
        quest->m_GemSpeedUp = Int(q, 6);
        // The size check above keeps this start iterator in range. If the reward isn't exactly one
        // item, m_RewardItem is null but the quest still joins the board.
        quest->m_RewardItem = SingleReward(
            std::vector<int64_t>(q.begin() + static_cast<std::ptrdiff_t>(kQuestNumbers), q.end()));
        status.m_Quests.push_back(std::move(quest));
    }
    return status;
}

// Adds 10 for the higher star and 1 for the higher id, so a star outweighs an id. Two waiting
// unlocked quests, star 5 with id 3 and star 4 with id 9, score 10010 and 10001. Full ties return
// false both ways, as a sort comparison must.
bool TarvenQuestInfo::Before(const TarvenQuestInfo& a, const TarvenQuestInfo& b) {
    int sa = Score(a), sb = Score(b);
    if (a.m_QuestStar > b.m_QuestStar) sa += 10;
    if (b.m_QuestStar > a.m_QuestStar) sb += 10;
    if (a.m_QuestId > b.m_QuestId) sa += 1;
    if (b.m_QuestId > a.m_QuestId) sb += 1;
    return sa > sb;
}

void TarvenQuestInfo::SortBoard(std::vector<Ptr>& quests) {
    std::stable_sort(quests.begin(), quests.end(), [](const Ptr& a, const Ptr& b) {
        // Null entries go last, and two nulls count as equal, which keeps the ordering valid for
        // stable_sort.
        if (!a || !b) return static_cast<bool>(a) && !b;
        return Before(*a, *b);
    });
}

TarvenQuestInfo::Ptr TarvenQuestInfo::MakeTutorialQuest() {
    auto quest = std::make_shared<TarvenQuestInfo>(kTutorialQuestId, 1, STATE_WAITING,
                                                   std::vector<QuestRequirement>{QuestRequirement(4)}, 60, 0);
    quest->m_RewardItem = SingleReward({BonusModel::BONUS_GEM, 10});
    return quest;
}

TarvenQuestInfo::Ptr TarvenQuestInfo::GenRandomQuest() {
    // The argument's type picks the kind: the two ints become star minimums, the enums a faction
    // and a class.
    std::vector<QuestRequirement> requirements{QuestRequirement(2), QuestRequirement(4),
                                               QuestRequirement(HeroFaction::ABYSS),
                                               QuestRequirement(HeroClass::SUPPORT)};
    auto quest = std::make_shared<TarvenQuestInfo>(kTutorialQuestId, 2, Utils::RandomInt(1, 3),
                                                   std::move(requirements), 1234, 123);
    quest->m_IsLocked = Utils::RandomInt(0, 100) > 50;
    quest->m_RewardItem = SingleReward(
        {BonusModel::BONUS_MATERIAL, BonusModel::MATERIAL_TYPE_CONSUMABLE, Utils::RandomInt(2, 10), 23});
    return quest;
}
