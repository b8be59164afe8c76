#pragma once
// The typed records of a decoded reward list. m_IndexReward is the record's place in the list (the
// decoder sets it after construction); a total of -1 means the list carried none (every preview).
#include <cstdint>

class BonusHero {
public:
    BonusHero() = default;
    explicit BonusHero(int64_t heroId) : m_HeroId(heroId) {}

    int m_IndexReward = 0;
    int64_t m_HeroId = -1;
};

// An NFT gem.
class BonusGem {
public:
    BonusGem() = default;
    explicit BonusGem(int gemId) : m_GemId(gemId) {}

    int m_IndexReward = 0;
    int m_GemId = -1;
};

class BonusItemEquipment {
public:
    BonusItemEquipment() = default;
    BonusItemEquipment(int itemKey, int numberAdd, int numberCurrent)
        : m_ItemKey(itemKey), m_NumberAdd(numberAdd), m_NumberCurrent(numberCurrent) {}

    int m_IndexReward = 0;
    int m_ItemKey = 1;
    int m_NumberAdd = 0;
    int m_NumberCurrent = -1;
};

class BonusItemArtifact {
public:
    BonusItemArtifact() = default;
    BonusItemArtifact(int artifactKey, int artifactStar, int numberAdd, int numberCurrent)
        : m_ArtifactKey(artifactKey),
          m_ArtifacStar(artifactStar),
          m_NumberAdd(numberAdd),
          m_NumberCurrent(numberCurrent) {}

    int m_IndexReward = 0;
    int m_ArtifactKey = 1;
    int m_ArtifacStar = 1;
    int m_NumberAdd = 0;
    int m_NumberCurrent = -1;
};

// Gold, gem, experience, the two tokens and consumable materials.
class BonusItemConsumable {
public:
    BonusItemConsumable() = default;
    BonusItemConsumable(int itemKey, int64_t numberAdd, int64_t numberCurrent)
        : m_ItemKey(itemKey), m_NumberAdd(numberAdd), m_NumberCurrent(numberCurrent) {}

    int m_IndexReward = 0;
    int m_ItemKey = 1;
    int64_t m_NumberAdd = 0;
    int64_t m_NumberCurrent = -1;
};

class BonusItemShard {
public:
    BonusItemShard() = default;
    BonusItemShard(int itemKey, int typeShard, int numberAdd, int numberCurrent)
        : m_ItemKey(itemKey),
          m_NumberAdd(numberAdd),
          m_NumberCurrent(numberCurrent),
          m_TypeShard(typeShard) {}

    int m_IndexReward = 0;
    int m_ItemKey = 1;
    int m_NumberAdd = 0;
    int m_NumberCurrent = -1;
    int m_TypeShard = 2;
};

class BonusAvatar {
public:
    BonusAvatar() = default;
    // The type is set by the caller.
    explicit BonusAvatar(int avatarId) : m_AvatarId(avatarId) {}

    int m_IndexReward = 0;
    int m_TypeAvatar = 0;
    int m_AvatarId = -1;
};

class BonusAvatarFrame {
public:
    BonusAvatarFrame() = default;
    explicit BonusAvatarFrame(int avatarFrameId) : m_AvatarFrameId(avatarFrameId) {}

    int m_IndexReward = 0;
    int m_AvatarFrameId = -1;
};

class BonusVipExp {
public:
    BonusVipExp() = default;
    BonusVipExp(int numberAdd, int numberCurrent) : m_NumberAdd(numberAdd), m_NumberCurrent(numberCurrent) {}

    int m_IndexReward = 0;
    int m_NumberAdd = 0;
    int m_NumberCurrent = -1;
};

// Daffodils granted by the home island; no reward list carries them.
class BonusDaffodil {
public:
    explicit BonusDaffodil(int numberAdd) : m_NumberAdd(numberAdd) {}

    int m_NumberAdd = 0;
};
