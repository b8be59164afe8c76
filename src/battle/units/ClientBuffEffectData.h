#pragma once
// One buff icon of a health bar: the client effect id and its stack count.
class ClientBuffEffectData {
public:
    ClientBuffEffectData(int clientEffectId, int number)
        : m_ClientEffectId(clientEffectId), m_Number(number) {}

    int m_ClientEffectId;
    int m_Number;
};
