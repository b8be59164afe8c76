#pragma once
// A shop notice pushed by the server: the event it opens, its banner and the reward it offers.
#include <memory>
#include <string>

class BonusModel;

class ShopNotification {
public:
    // From one JSON object as text. "items" is a text holding a JSON array of numbers, read as a reward
    // preview. Unreadable input is logged and leaves the defaults.
    explicit ShopNotification(const std::string& json);

    int m_DataEventId = -1;
    int m_DataEventType = -1;
    std::string urlImage;
    std::string m_TextBanner;
    std::shared_ptr<BonusModel> bm;  // null when the notice offers none
};
