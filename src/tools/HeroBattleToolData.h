#pragma once
// The tool hero store (StaticData::m_ToolBattle): the server's roster status and the tool heroes, which
// are ordinary hero models built from the server's hero lists.
#include <cstdint>
#include <memory>
#include <vector>

class HeroModel;
namespace pbdson {
class CommonVector;
class PbListHero;
}  // namespace pbdson

class HeroBattleToolStatus {
public:
    // [number of heroes, maximum, price], each narrowed to 32 bits; a missing number stays -1.
    explicit HeroBattleToolStatus(const pbdson::CommonVector& cv);

    int NumberHero() const { return numberHero; }
    int MaxHero() const { return maxHero; }
    int Price() const { return price; }
    void SetNumberHero(int value) { numberHero = value; }
    HeroBattleToolStatus& GetStatus() { return *this; }

private:
    int numberHero = -1;
    int maxHero = -1;
    int price = -1;
};

class HeroBattleToolData {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    static constexpr const char* kToastOutRange = "OutRange max slot hero !";

    // Null until the first status reply.
    std::shared_ptr<HeroBattleToolStatus> mStatus;
    // The roster, shared with the tool scene's hero list.
    std::shared_ptr<HeroList> m_Heroes = std::make_shared<HeroList>();

    HeroList& Heroes() { return *m_Heroes; }

    // A status reply's first vector. One with fewer than three numbers is logged and the status stays
    // as it was; false then.
    bool SetStatus(const pbdson::CommonVector& cv);

    // Appends the heroes of a roster or import reply (unknown hero keys skipped, logged) and sets the
    // status's hero count to the roster's size.
    void BattleTestListAdd(const pbdson::PbListHero& pb);
    // Puts each hero of the reply in place of the first roster hero with its id; others are dropped.
    void UpdateEquipment(const pbdson::PbListHero& pb);
    // Under the roster maximum only (toast otherwise); the hero count is not changed.
    void Add(std::shared_ptr<HeroModel> hero);
    // All of them only while the roster stays strictly under the maximum.
    void Add(const HeroList& heroes);
    void RemoveHeroByID(int64_t idHero);

private:
    HeroList BuildHeroes(const pbdson::PbListHero& pb, bool logKeys) const;
    int MaxHero() const { return mStatus ? mStatus->MaxHero() : -1; }
};
