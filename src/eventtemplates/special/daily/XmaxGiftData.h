/*
 * Plain value types for a parsed gift-sock event: one object holds the event's own texts and a
 * vector with one element for each sock. Neither type checks what it is given.
 */
#pragma once
// The gift-sock event's detail: the event's picture, title and description, and its socks.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One sock of the gift-sock event.
class CellXmaxGift {
public:
    CellXmaxGift() = default;
    // Strings and vectors arrive by value and are moved into the fields, so passing temporaries
    // costs no copy of their contents.
    CellXmaxGift(std::string urlImage, std::vector<int64_t> lstReward1Day, std::string price, bool bought,
                 int notReceivedDays, bool received, std::vector<int64_t> lstRewardToday, std::string buttonLabel,
                 std::string urlNext)
        : urlImage(std::move(urlImage)),
          lstReward1Day(std::move(lstReward1Day)),
          price(std::move(price)),
          bought(bought),
          notReceivedDays(notReceivedDays),
          received(received),
          lstRewardToday(std::move(lstRewardToday)),
          buttonLabel(std::move(buttonLabel)),
          urlNext(std::move(urlNext)) {}

    std::string urlImage;
    std::vector<int64_t> lstReward1Day;
    std::string price;
    bool bought = false;
    int notReceivedDays = 0;
    bool received = false;
    std::vector<int64_t> lstRewardToday;
    std::string buttonLabel;
    std::string urlNext;
};

class XmaxGiftData {
public:
    XmaxGiftData() = default;
    XmaxGiftData(std::string urlImage, std::string title, std::string desc)
        : urlImage(std::move(urlImage)), title(std::move(title)), desc(std::move(desc)) {}

    std::string urlImage;
    std::string title;
    std::string desc;
    // The three-argument constructor leaves this list empty, so the socks have to be added after
    // the object is built.
    std::vector<CellXmaxGift> lstCellXmaxGift;
};
