/*
 * Registers two handlers that turn HTTP requests into calls on the player state, and its answers
 * into status codes or JSON. Each handler holds its own copy of the shared pointer, so the state
 * lives as long as the routes do, and each copes with a null one.
 */
#include "StoreRoutes.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "PlayerState.h"

namespace devserver {

void AddStoreRoutes(httplib::Server& server, std::shared_ptr<PlayerState> kept) {
    server.Put(R"(/_store/notice/([0-9]+))", [kept](const httplib::Request& req, httplib::Response& res) {
        const std::string product = req.get_param_value("productId");
        const std::string transaction = req.get_param_value("transactionId");
        // An absent parameter reads as an empty string, so a missing value and a blank one get the
        // same 400.
        if (!kept || product.empty() || transaction.empty()) {
            res.status = 400;
            res.set_content("productId and transactionId expected", "text/plain");
            return;
        }
        std::string why;
        if (!kept->NoticePurchase(product, transaction, &why)) {
            res.status = 409;
            res.set_content(why, "text/plain");
            return;
        }
        res.status = 204;
    });
    server.Get("/topupInfo", [kept](const httplib::Request&, httplib::Response& res) {
        const PlayerState::TopUp flags = kept ? kept->TopUpInfo() : PlayerState::TopUp{};
        const nlohmann::json reply = {{"firstGoldTopup", flags.firstGoldTopup},
                                      {"monCard100000", flags.monCard100000},
                                      {"monCard200000", flags.monCard200000}};
        res.set_content(reply.dump(), "application/json");
    });
}

}  // namespace devserver
