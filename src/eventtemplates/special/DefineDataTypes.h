/*
 * Plain value records that own their strings and number lists: the constructors take arguments by
 * value and move them into the members. DefineDataType3 holds its DefineDataType4 by value, so the
 * latter has to be defined first. Arguments are matched by position, and neighbouring strings can
 * be swapped without a compile error.
 */
#pragma once
// The special panels' shared records: an exchange event's header (1), a pack of the package list (3)
// and the purchase of a pack (4). Reward lists are kept as numbers in the preview layout. The exchange
// row (2) is eventtemplates/DefineDataType2.h.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "eventtemplates/DefineDataType2.h"

class DefineDataType1 {
public:
    DefineDataType1() = default;
    // The parameter order differs from the member order: itemId comes before imgType here. In
    // cost(std::move(cost)) the outer name is the member and the inner one the parameter.
    DefineDataType1(std::string image, std::string title, std::string desc, std::vector<int64_t> itemId,
                    std::string imgType, std::vector<int64_t> cost, int maxItem, std::string exchangeUrl,
                    std::vector<DefineDataType2> list)
        : m_Image(std::move(image)), m_Tiltle(std::move(title)), m_Desc(std::move(desc)),
          m_ImgType(std::move(imgType)), m_ItemID(std::move(itemId)), cost(std::move(cost)), MaxItem(maxItem),
          ExchangeUrl(std::move(exchangeUrl)), m_ListItem(std::move(list)) {}

    std::string m_Image;
    std::string m_Tiltle;
    std::string m_Desc;
    std::string m_ImgType;
    std::vector<int64_t> m_ItemID;
    std::vector<int64_t> cost;
    int MaxItem = -1;
    std::string ExchangeUrl;
    std::vector<DefineDataType2> m_ListItem;
};

class DefineDataType4 {
public:
    DefineDataType4() = default;
    DefineDataType4(int id, std::vector<int64_t> item, int quantity, int price, int vipExp, std::string data,
                    std::string iapProductId)
        : m_Id(id), m_Item(std::move(item)), m_Quantity(quantity), m_Price(price), m_VipExp(vipExp),
          m_Data(std::move(data)), m_IapProductId(std::move(iapProductId)) {}

    int m_Id = 0;
    std::vector<int64_t> m_Item;
    // Purchases left; PanelEvent2PackVertical treats 0 as sold out, which is also what a default
    // record says.
    int m_Quantity = 0;
    // Turned into text, it is the key PanelEvent2PackVertical uses to find the store's localized
    // price; the payment itself goes by m_IapProductId.
    int m_Price = 0;
    int m_VipExp = 0;
    std::string m_Data;
    std::string m_IapProductId;
};

class DefineDataType3 {
public:
    DefineDataType3() = default;
    DefineDataType3(std::string image, std::string title, std::string desc, std::string imgType, DefineDataType4 pack)
        : m_Image(std::move(image)), m_Tiltle(std::move(title)), m_Desc(std::move(desc)),
          m_ImgType(std::move(imgType)), m_Pack(std::move(pack)) {}

    std::string m_Image;
    std::string m_Tiltle;
    std::string m_Desc;
    std::string m_ImgType;
    DefineDataType4 m_Pack;
};
