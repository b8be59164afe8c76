#pragma once
// Shop ids the shop popup opens on.

enum class ShopType {
    SHOP_MARKET = 1,
    SHOP_CASINO = 2,
    SHOP_ALTAR = 3,
    SHOP_GUILD = 4,
    SHOP_ARENA = 5,
    SHOP_BRAVE_TRIAL = 6,
    SHOP_ALL_STARS = 7,
    SHOP_BIRD_FEATHER_HERO = 8,
    SHOP_BIRD_FEATHER_ARTIFACT = 9,
    SHOP_SEALEDLAND = 10,
    SHOP_VUZIVADIDA = 13,
};
