#include "state/items/ItemGem.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "frame/utils/Utils.h"
#include "net/proto/Messages.h"

namespace {

// "id,value,id,value,...": one point per pair; nothing for an odd count or a word that is not a number.
std::optional<std::vector<PointModel>> ParsePointsText(std::string_view text) {
    std::vector<int> numbers;
    if (!text.empty()) {
        size_t start = 0;
        while (true) {
            size_t comma = text.find(',', start);
            std::string_view word =
                text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
            word = Utils::TrimWhiteSpace(word);
            int value = 0;
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
            if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
            numbers.push_back(value);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    if (numbers.size() % 2 != 0) return std::nullopt;
    std::vector<PointModel> points;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        PointModel point;
        point.points = {numbers[i], numbers[i + 1]};
        points.push_back(std::move(point));
    }
    return points;
}

}  // namespace

std::shared_ptr<ItemModel> ItemGem::Clone() const { return std::make_shared<ItemGem>(*this); }

std::shared_ptr<ItemGem> ItemGem::FromRecord(const pbdson::CommonVector& record) {
    const auto& longs = record.aLong();
    const auto& texts = record.aString();
    if (longs.size() < 6 || texts.size() < 2) return nullptr;
    auto points = ParsePointsText(texts[0]);
    auto setPoints = ParsePointsText(texts[1]);
    if (!points || !setPoints) return nullptr;
    auto gem = std::make_shared<ItemGem>();
    gem->m_ItemKey = static_cast<int>(longs[0]);
    gem->m_NftId = longs[1];
    gem->m_HeroId = longs[2];
    gem->m_SetType = static_cast<int>(longs[3]);
    gem->m_Class = Utils::ParseClass(longs[4]);
    gem->m_Quality = static_cast<EquipmentQuality>(longs[5]);
    gem->m_NumberUsed = longs[2] > 0 ? 1 : 0;
    gem->m_Number = 1;
    *gem->lstPoint = std::move(*points);
    *gem->lstPointSet = std::move(*setPoints);
    return gem;
}
