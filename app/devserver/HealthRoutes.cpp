/*
 * Answers GET /health with a plain-text "ok", whatever the request or configuration holds.
 */
#include <httplib.h>

#include "Routes.h"

namespace devserver {

void AddHealthRoutes(httplib::Server& server, const Config&) {
    server.Get("/health",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
}

}  // namespace devserver
