// What the game server sends the tower screen: the statuses 216 and 585 and the turn purchases 257 and
// 583. The first byte picks the reader, the rest is its input; a status read is then laid out on the
// screen's floor cells against a small floor table.
#include "FuzzSupport.h"
#include "content/DbManager.h"
#include "modes/tower/TowerPlayerData.h"
#include "state/models/TowerLevelInfo.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

void Status(int typeTower, const engine::Bytes& body) {
    auto data = TowerPlayerData::ReadStatus(typeTower, &body);
    if (!data) return;
    // The floors a screen looks up from it.
    const DbManager& db = DbManager::GetInstance();
    for (int i = 0; i < 5; ++i) {
        const int floor = data->m_CurrentLevelId + i;
        if (!(typeTower == 2 ? db.GetTower2Level(floor) : db.GetTowerLevel(floor))) break;
    }
}

void BuyTurn(const engine::Bytes& body) {
    auto turn = TowerPlayerData::ReadBuyTurn(&body);
    if (!turn) return;
    TowerPlayerData data;
    data.Apply(*turn);
}

constexpr Reader kReaders[] = {
    [](const engine::Bytes& b) { Status(1, b); },  // 216
    [](const engine::Bytes& b) { Status(2, b); },  // 585
    [](const engine::Bytes& b) { BuyTurn(b); },    // 257
    [](const engine::Bytes& b) { BuyTurn(b); },    // 583
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    for (int id = 1; id <= 3; ++id) {
        auto row = std::make_shared<TowerLevelInfo>();
        row->m_LevelId = id;
        db.m_ListTowerLevelInfo.push_back(row);
        db.m_ListTower2LevelInfo.push_back(row);
    }
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    fuzzsupport::Stop();
    return 0;
}
