#pragma once
// The home island's state, one per session (GameContext::m_CelestialIsland). Least form: the counter
// the reward cost checks read; the island screens add the rest.

class CelestialModel {
public:
    int m_NumberDaffodil = 0;
};
