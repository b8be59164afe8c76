#pragma once
// The quick-reward title's numbers from a 354 reply: purchases made, purchases left and the price of
// the next one.
class QuickRewardTitleIfor {
public:
    QuickRewardTitleIfor(int numBuy, int remainningNumbuy, int price)
        : m_Numbuy(numBuy), m_RemainingNumbuy(remainningNumbuy), m_Price(price) {}

    int m_Numbuy = 0;
    int m_RemainingNumbuy = 0;
    int m_Price = 0;
};
