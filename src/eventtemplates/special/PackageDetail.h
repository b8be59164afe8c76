#pragma once
// One pack of the two-package panel, and the two packs of a detail.
#include <memory>
#include <string>
#include <utility>

class BonusModel;

class PackageDetail {
public:
    PackageDetail() = default;
    PackageDetail(std::string pathBanner, std::shared_ptr<BonusModel> bonusReward, int numberPurchaseLeft,
                  std::string iapProductId, std::string iapData, int vipExp, int price)
        : m_PathBanner(std::move(pathBanner)), m_BonusReward(std::move(bonusReward)),
          m_NumberPurchaseLeft(numberPurchaseLeft), m_IapData(std::move(iapData)),
          m_IapProductId(std::move(iapProductId)), m_VipExp(vipExp), m_Price(price) {}

    std::string m_PathBanner;
    // The rewards as a preview; null for none.
    std::shared_ptr<BonusModel> m_BonusReward;
    int m_NumberPurchaseLeft = 0;
    // Handed to the payment as its extra information.
    std::string m_IapData;
    // For the price text.
    std::string m_IapProductId;
    int m_VipExp = 0;
    // The store pack key: the last dot-separated part of the product bought.
    int m_Price = 0;
};

class TwoPackageEventData {
public:
    TwoPackageEventData() = default;
    TwoPackageEventData(PackageDetail first, PackageDetail second)
        : m_PackageDetail1(std::move(first)), m_PackageDetail2(std::move(second)) {}

    PackageDetail m_PackageDetail1;
    PackageDetail m_PackageDetail2;
};
