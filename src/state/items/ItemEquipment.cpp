/*
 * Turns equipment data into display text and finds the class an item is meant for. Names and set
 * titles come from the translation look-up, stat text from the PointModel lines, and set data from
 * DbManager by item key.
 */
#include "state/items/ItemEquipment.h"

#include "content/DbManager.h"
#include "frame/texts/I2LanguagesHelper.h"

std::string ItemEquipment::GetItemTypeInString() const {
    switch (m_Type) {
        case EquipmentType::ACCESSORY:
            return I2LanguagesHelper::GetTranslation("LBL_FORGE_SCENE_ACCESSORY");
        case EquipmentType::SHOES:
            return I2LanguagesHelper::GetTranslation("LBL_FORGE_SCENE_SHOES");
        case EquipmentType::ARMOR:
            return I2LanguagesHelper::GetTranslation("LBL_FORGE_SCENE_ARMOR");
        case EquipmentType::WEAPON:
            return I2LanguagesHelper::GetTranslation("LBL_FORGE_SCENE_WEAPON");
        default:
            return {};
    }
}

HeroClass ItemEquipment::GetDedicatedHeroClass() const {
    if (!lstPoint) return HeroClass::UNKNOWN;
    for (const auto& line : *lstPoint) {
        // A clazz of 0 or less marks a line without a class limit. The first limited line decides,
        // and later ones are not read.
        if (line.clazz > 0) return PointModel::ConvertPointClassToHeroClass(line.clazz);
    }
    return HeroClass::UNKNOWN;
}

std::string ItemEquipment::ToString() const {
    return "Item equipment: " + std::to_string(m_ItemKey) + " - number:" + std::to_string(m_Number);
}

std::shared_ptr<ItemModel> ItemEquipment::Clone() const { return std::make_shared<ItemEquipment>(*this); }

std::string ItemEquipment::GetFullDesc() const {
    std::string text;
    if (lstPoint) {
        for (size_t i = 0; i < lstPoint->size(); ++i) {
            // The break goes between lines, so the last stat line has none of its own.
            if (i > 0) text += "\n";
            text += (*lstPoint)[i].getPointDesc();
        }
    }
    text += "\n" + m_TagInfo;
    // No set for this key means the text ends with the tag line.
    if (auto set = DbManager::GetInstance().GetEquipmentSet(m_ItemKey)) {
        text += I2LanguagesHelper::GetTranslation("LBL_POPUP_ITEM_INFO_EQUIPMENT_SET") + " " +
                set->m_SetName + "\n";
        // Each effect ends with a break, so text with a set ends in a newline.
        for (const auto& effect : set->m_LstPointEffect) text += effect.getPointDesc() + "\n";
    }
    return text;
}
