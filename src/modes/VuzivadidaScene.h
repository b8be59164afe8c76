#pragma once
// The Vuzivadida challenge as the Zirurer hub reaches it: the mode's closing countdown, which the hub
// sets from the server's configuration.
class VuzivadidaScene {
public:
    // Seconds until the mode closes; 0 at program start and after every shutdown.
    static int TimeCountDownClose;
};
