/*
 * Int-backed codes with fixed values: two are negative, the others run from 1 to 8, and zero is no
 * enumerator.
 */
#pragma once
// What a labyrinth slot holds.

enum class MFSlotObjectType : int {
    ITEM_PASSED = -1,
    ITEM_INVISIBLE = -2,
    ENEMY_BOSS = 1,
    ITEM_CALL_SUPPORT = 2,
    ITEM_HEAL = 3,
    ITEM_SHOP = 4,
    ENEMY_MINION_1 = 5,
    ENEMY_MINION_2 = 6,
    ITEM_REVINE = 7,
    ENEMY_MINI_BOSS = 8,
};
