/*
 * Builds gem models from server records. FromGemList passes each record to FromRecord, which reads
 * the number fields by position and has ParsePointsText turn two texts into the gem's own stats
 * and its set stats. The record form decides how gaps and bad words are treated: strict rejects
 * the whole record, lenient keeps what can be read.
 */
#include "state/items/ItemGem.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "net/proto/Messages.h"

namespace {

// "id,value,id,value,...": one point per pair. Strict: nothing for an odd count or a word that is
// not a number. Lenient: pairs while both members exist, a bad word ends the list (logged).
std::optional<std::vector<PointModel>> ParsePointsText(std::string_view text, ItemGem::RecordForm form) {
    const bool strict = form == ItemGem::RecordForm::Strict;
    std::vector<int> numbers;
    // Empty text gives an empty list in both forms, not a failure.
    if (!text.empty()) {
        size_t start = 0;
        while (true) {
            size_t comma = text.find(',', start);
            std::string_view word =
                text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
            word = Utils::TrimWhiteSpace(word);
            int value = 0;
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
            // The whole word must be used up, so "12a" fails, as does a number too large for int.
            // A trailing comma leaves an empty word: for "5,7," strict returns nothing and lenient
            // keeps 5 and 7.
            if (word.empty() || ec != std::errc() || end != word.data() + word.size()) {
                if (strict) return std::nullopt;
                engine::Debug::LogWarning("---- Gem stats text holds a word that is no number");
                break;
            }
            numbers.push_back(value);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    if (strict && numbers.size() % 2 != 0) return std::nullopt;
    std::vector<PointModel> points;
    // Testing i + 1 drops an unpaired last number: lenient "1,10,2" gives the single point {1,
    // 10}.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        PointModel point;
        point.points = {numbers[i], numbers[i + 1]};
        points.push_back(std::move(point));
    }
    return points;
}

}  // namespace

std::vector<std::shared_ptr<ItemGem>> ItemGem::FromGemList(const pbdson::ListCommonVector& reply) {
    std::vector<std::shared_ptr<ItemGem>> gems;
    for (const auto& record : reply.aVector()) {
        auto gem = FromRecord(record);
        // A rejected record is logged and skipped, so the result can be shorter than the reply.
        if (!gem) {
            engine::Debug::LogWarning("---- Malformed gem in reply 900");
            continue;
        }
        gems.push_back(std::move(gem));
    }
    return gems;
}

std::shared_ptr<ItemModel> ItemGem::Clone() const { return std::make_shared<ItemGem>(*this); }

std::shared_ptr<ItemGem> ItemGem::FromRecord(const pbdson::CommonVector& record, RecordForm form) {
    const auto& longs = record.aLong();
    const auto& texts = record.aString();
    // Strict needs six numbers and two texts before anything is parsed.
    if (form == RecordForm::Strict && (longs.size() < 6 || texts.size() < 2)) return nullptr;
    auto points = ParsePointsText(texts.empty() ? std::string_view{} : texts[0], form);
    auto setPoints = ParsePointsText(texts.size() < 2 ? std::string_view{} : texts[1], form);
    // Lenient parsing always yields a list, so only a strict record can be turned down here.
    if (!points || !setPoints) return nullptr;
    // Lenient records may be short; a missing number reads as 0.
    auto at = [&longs](size_t i) { return i < longs.size() ? longs[i] : int64_t{0}; };
    auto gem = std::make_shared<ItemGem>();
    gem->m_GemId = at(0);
    // The key is the gem id narrowed to int.
    gem->m_ItemKey = static_cast<int>(at(0));
    gem->m_NftId = at(1);
    gem->m_HeroId = at(2);
    gem->m_SetType = static_cast<int>(at(3));
    gem->m_Class = Utils::ParseClass(at(4));
    gem->m_Quality = static_cast<EquipmentQuality>(at(5));
    // One record is one gem: with a hero id above 0 it counts as used, leaving 1 - 1 = 0 free;
    // otherwise 1 is free.
    gem->m_NumberUsed = gem->m_HeroId > 0 ? 1 : 0;
    gem->m_Number = 1;
    *gem->lstPoint = std::move(*points);
    *gem->lstPointSet = std::move(*setPoints);
    return gem;
}
