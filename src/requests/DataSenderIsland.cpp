// Celestial island requests, actions 411 to 426: status, the tower, buildings and technologies, mine
// fields, daffodils, the raid islands and the void boss.
#include <cstdint>
#include <vector>

#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"

void DataSender::GetCelestialStatus() { SendProtoPackage(CELESTIAL_STATUS); }

void DataSender::TowerUpgrade() { SendProtoPackage(CELESTIAL_TOWER_UPGRADE); }

void DataSender::MakeMineField(int32_t idPit, int32_t typeMine) {
    requests::SendCommon(*this, CELESTIAL_MAKE_CONSTRUCTION, {idPit, typeMine});
}

void DataSender::DismantleMine(int32_t idPit) {
    requests::SendCommon(*this, CELESTIAL_DISMANTLE_MINE_FIELD, {idPit});
}

void DataSender::BuildingUpgade(int32_t id, int32_t typeBuilding) {
    requests::SendCommon(*this, CELESTIAL_BUILDING_UPGRADE, {id, typeBuilding});
}

void DataSender::GetMineField(int32_t id, int32_t typeMine) {
    requests::SendCommon(*this, CELESTIAL_GET_MINE_FIELD, {id, typeMine});
}

void DataSender::GetIslandStatus() { SendProtoPackage(CELESTIAL_ISLAND_STATUS); }

void DataSender::GetBossVoidStatus() { SendProtoPackage(CELESTIAL_BOSS_STATUS); }

void DataSender::AttackIsland(int32_t id, const std::vector<int64_t>& teamUp) {
    requests::SendCommon(*this, CELESTIAL_ATTACK, requests::Numbers({id}, teamUp));
}

void DataSender::AutoAttackIsland(int32_t id, int32_t numberAtk, const std::vector<int64_t>& teamUp) {
    requests::SendCommon(*this, CELESTIAL_AUTO_ATTACK, requests::Numbers({id, numberAtk}, teamUp));
}

void DataSender::SmashIsland(const std::vector<int64_t>& teamUp) {
    requests::SendCommon(*this, CELESTIAL_SMASH, teamUp);
}

void DataSender::BuyDaffofil() { SendProtoPackage(CELESTIAL_BUY_DAFFODIL); }

void DataSender::UseAssistAtkBoss(int32_t idUserFriend) {
    requests::SendCommon(*this, CELESTIAL_USE_ASSIST, {idUserFriend});
}

void DataSender::TechUpgade(int32_t typeBuilding, int32_t typeTech) {
    requests::SendCommon(*this, CELESTIAL_TECH_UPGRADE, {typeBuilding, typeTech});
}

void DataSender::UpdateMine() { SendProtoPackage(CELESTIAL_MINE_UPDATE); }

void DataSender::GetDaffodil() { SendProtoPackage(GET_DAFFODIL); }
