#pragma once
// A store product of the static data: its product id and the price text handed to the publisher.
#include <string>

class ItemIAPModel {
public:
    std::string productID;
    // Empty when the table gives none.
    std::string cost;
};
