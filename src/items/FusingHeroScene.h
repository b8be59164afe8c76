#pragma once
// The hero fusion screen. Least form: the material check and the five-star fusion red dot it drives;
// the screen itself comes with the fusion feature.

class FusingHeroScene {
public:
    // True when every slot of the hero key's recipe can be filled, slot by slot, with distinct owned
    // heroes (heroes taken by one slot are not offered to the next); false without a recipe.
    static bool CheckIfEnoughMatterialHeroToFused(int heroKeyToFuse);
    // Lights or clears the five-star fusion red dot from the player's four-star heroes.
    static void CheckCanFuseHero5StarToNotify();
};
