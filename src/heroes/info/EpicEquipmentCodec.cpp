#include "heroes/info/EpicEquipmentCodec.h"

namespace epiccodec {

std::optional<EpicEquipment> ParseInfo(const Vectors& /*vectors*/) { return std::nullopt; }

std::optional<Reroll> ParseReroll(const Vectors& /*vectors*/) { return std::nullopt; }

}  // namespace epiccodec
