#pragma once
// The developer battle tool's workspace kept on the game server (StaticData::m_DataCachedToServe).

class DataCacheToServe {
public:
    DataCacheToServe() = default;
};
