#include "Routes.h"

#include "DevRoutes.h"

namespace devserver {

void AddDevServerRoutes(httplib::Server& server, const Config& config) {
    AddHealthRoutes(server, config);
    AddAssetBundleRoutes(server, config);
    AddAccountRoutes(server, config);
    AddDevRoutes(server, config);
    // Catch-all GET: keep last, handlers match in the order added.
    AddFixtureRoutes(server, config);
}

}  // namespace devserver
