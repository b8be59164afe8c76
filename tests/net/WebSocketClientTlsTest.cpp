// "wss://" through the socket manager against a TLS echo peer on 127.0.0.1, whose certificate is made
// at run time (for "localhost" unless a test makes its own) and trusted through SSL_CERT_FILE.
#if defined(__SANITIZE_THREAD__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/testing/EngineFixture.h"
#include "net/SocketManager.h"

namespace {

using namespace KvCSCore::Network;
using namespace std::chrono_literals;
using engine::Bytes;
using engine::LogType;

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// A certificate (P-256) naming one host (a DNS name, or an IP address), and its key, in PEM.
struct TestCertificate {
    // The PEM text is passed around whole: the server loads both strings, while the trust file
    // gets only this one.
    std::string certificate;
    std::string key;
};

// Takes ownership of a memory BIO and frees it. BIO_get_mem_data only points into the BIO's own
// buffer, so the text has to be copied out before BIO_free.
std::string ToPem(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}

// Self-signed, or signed by issuer.
TestCertificate MakeCertificate(const std::string& host, const TestCertificate* issuer = nullptr) {
    // A fresh key on each call, so two certificates made for the same host are still different:
    // trusting one does not make the other trusted.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // For a self-signed certificate the issuer variables are aliases of the new certificate and
    // key; with an issuer given they become separately parsed objects that need their own free.
    X509* issuerCert = cert;
    EVP_PKEY* issuerKey = key;
    if (issuer) {
        BIO* certBio =
            BIO_new_mem_buf(issuer->certificate.data(), static_cast<int>(issuer->certificate.size()));
        BIO* keyBio = BIO_new_mem_buf(issuer->key.data(), static_cast<int>(issuer->key.size()));
        issuerCert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
        issuerKey = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
        BIO_free(certBio);
        BIO_free(keyBio);
    }
    // The version field counts from zero, so 2 means X.509 v3, the version that allows the
    // extensions added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 82);
    // Valid from an hour ago until a day from now, so the certificate is already in force when the
    // handshake follows at once.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()),
                               -1, -1, 0);
    // Has to come after the subject is filled in: when self-signed, issuerCert is cert itself, and
    // copying earlier would leave the issuer name empty.
    X509_set_issuer_name(cert, X509_get_subject_name(issuerCert));
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuerCert, cert, nullptr, nullptr, 0);
    const std::string san =
        (host.find_first_not_of("0123456789.") == std::string::npos ? "IP:" : "DNS:") + host;
    // CA:TRUE and keyCertSign let any certificate made here sign another one, which the issuer
    // parameter relies on.
    for (auto [nid, value] :
         {std::pair{NID_subject_alt_name, san.c_str()}, std::pair{NID_basic_constraints, "critical,CA:TRUE"},
          std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        // X509_add_ext stores a copy, so the extension made in this round is still ours to free.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers everything set above; a field changed
    // afterwards would make it invalid.
    X509_sign(cert, issuerKey, EVP_sha256());
    BIO* certBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, cert);
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    // Only the parsed issuer objects are freed here. In the self-signed case they are aliases, and
    // freeing them would free cert and key twice.
    if (issuer) {
        X509_free(issuerCert);
        EVP_PKEY_free(issuerKey);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return {ToPem(certBio), ToPem(keyBio)};
}

// A WebSocket echo server over TLS on 127.0.0.1.
class TlsEchoServer {
public:
    // Port 0 lets the system choose a free port, which is read back below. The acceptor is
    // listening before the constructor returns, so a client may connect straight away.
    explicit TlsEchoServer(const TestCertificate& cert)
        : m_acceptor(m_ioc, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        m_tls.use_certificate_chain(asio::buffer(cert.certificate));
        m_tls.use_private_key(asio::buffer(cert.key), ssl::context::pem);
        m_port = m_acceptor.local_endpoint().port();
        // The first accept must be pending before the thread starts, since run() returns as soon
        // as the io_context has no work.
        Accept();
        m_thread = std::thread([this] { m_ioc.run(); });
    }
    ~TlsEchoServer() {
        // stop() makes run() return even with operations pending, and the join ensures that no
        // handler is still running when the members are destroyed.
        m_ioc.stop();
        m_thread.join();
    }

    unsigned short port() const { return m_port; }
    // Connections whose TLS and WebSocket handshakes are done.
    int Connections() const { return m_connections; }
    // The server name each TLS handshake brought ("" for none).
    std::vector<std::string> ServerNames() const {
        // Names are appended on the server's thread and read from the test's, hence the lock and
        // the returned copy.
        std::lock_guard lock(m_mutex);
        return m_serverNames;
    }

private:
    // One client connection. Each pending handler holds a shared_ptr to the session, which keeps
    // it alive; when a handler returns on an error without starting another operation, the last
    // reference goes and the socket closes. It must therefore be created with make_shared.
    struct Session : std::enable_shared_from_this<Session> {
        Session(tcp::socket socket, TlsEchoServer& server)
            : ws(std::move(socket), server.m_tls), server(server) {}

        void Start() {
            // The layers open from the inside out: TLS on next_layer(), then the WebSocket
            // upgrade, then the read loop.
            ws.next_layer().async_handshake(
                ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
                    if (ec) return;
                    // Null when the client sent no server name, stored as "". This runs only after
                    // a successful TLS handshake, so a refused one adds no entry.
                    const char* sni =
                        SSL_get_servername(self->ws.next_layer().native_handle(), TLSEXT_NAMETYPE_host_name);
                    {
                        std::lock_guard lock(self->server.m_mutex);
                        self->server.m_serverNames.emplace_back(sni ? sni : "");
                    }
                    self->ws.async_accept([self](beast::error_code ec) {
                        if (ec) return;
                        ++self->server.m_connections;
                        self->Read();
                    });
                });
        }
        // Reads one message, echoes it and reads again only once the write is done, so text is
        // never overwritten while it is being sent.
        void Read() {
            ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec) return;
                self->text = beast::buffers_to_string(self->buffer.data());
                // Without this the next message would be appended to the old one and both would be
                // echoed.
                self->buffer.consume(self->buffer.size());
                self->ws.text(true);
                // asio::buffer does not copy, so the text lives in a member that lasts until the
                // write completes.
                self->ws.async_write(asio::buffer(self->text), [self](beast::error_code ec, std::size_t) {
                    if (!ec) self->Read();
                });
            });
        }

        websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws;
        TlsEchoServer& server;
        beast::flat_buffer buffer;
        std::string text;
    };

    // Each accepted connection starts its own session and then queues the next accept; an error
    // ends the chain.
    void Accept() {
        m_acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            std::make_shared<Session>(std::move(socket), *this)->Start();
            Accept();
        });
    }

    // Declared before the acceptor, which is constructed from it.
    asio::io_context m_ioc;
    ssl::context m_tls{ssl::context::tls_server};
    tcp::acceptor m_acceptor;
    unsigned short m_port = 0;
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_serverNames;
    std::thread m_thread;
};

class WebSocketClientTlsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Delivery comes before the clear, so messages delivered here are not found by a test's
        // log checks.
        engine::Debug::DeliverPending();
        log.Clear();
        // The test certificate is the only one trusted.
        trustFile =
            std::filesystem::temp_directory_path() / ("kestrow-tls-" + std::to_string(::getpid()) + ".pem");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(trustFile) << cert.certificate;
        setenv("SSL_CERT_FILE", trustFile.c_str(), 1);
        // OpenSSL finds certificates in this directory by a hash of their subject name, so the
        // setting replaces the default directory, and the file above is still found only through
        // SSL_CERT_FILE.
        setenv("SSL_CERT_DIR", trustFile.parent_path().c_str(), 1);
    }
    void TearDown() override {
        // The manager goes first, since its callbacks capture this fixture.
        manager.reset();
        std::filesystem::remove(trustFile);
        EngineFixture::TearDown();
    }

    void Make(const std::string& host) { Make(host, server.port()); }
    void Make(const std::string& host, unsigned short port) {
        SocketOptions options;
        options.m_UrlConnection = "wss://" + host + ":" + std::to_string(port) + "/game";
        options.m_AutoReconnect = false;
        manager = std::make_unique<SocketManager>(options, 0.05f, 5ms);
        manager->SocketConnectedCb = [this] { ++connected; };
        manager->SocketDataReceivedCb = [this](Bytes bytes) {
            received.emplace_back(bytes.begin(), bytes.end());
        };
    }
    // Steps the engine and the manager until pred holds. The condition is tested before each step
    // and once after the last; 10000 steps with a 1 ms sleep give it at least ten seconds before
    // it fails.
    bool StepUntil(const std::function<bool()>& pred) {
        for (int i = 0; i < 10000; ++i) {
            if (pred()) return true;
            RunFrames(1);
            manager->Tick(kFrame);
            std::this_thread::sleep_for(1ms);
        }
        return pred();
    }

    // Must stay above server, whose initializer uses it.
    TestCertificate cert = MakeCertificate("localhost");
    TlsEchoServer server{cert};
    std::filesystem::path trustFile;
    std::unique_ptr<SocketManager> manager;
    int connected = 0;
    std::vector<std::string> received;
};

TEST_F(WebSocketClientTlsTest, ConnectsOverTlsSendsAndReceives) {
    Make("localhost");
    manager->Connect();
    ASSERT_TRUE(StepUntil([&] { return manager->State() == SocketState::CONNECTED; }));
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(server.Connections(), 1);

    const std::string text = "hello over tls";
    EXPECT_TRUE(manager->SendData(Bytes(text.begin(), text.end())));
    ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0], text);
    // One handshake, and the name carries no port.
    EXPECT_EQ(server.ServerNames(), std::vector<std::string>{"localhost"});
    EXPECT_FALSE(log.Contains(LogType::Error, "WebSocketError"));
}

// The peer's certificate is trusted but names another host than the one asked for.
TEST_F(WebSocketClientTlsTest, RefusesAPeerWhoseCertificateNamesAnotherHost) {
    // Reaches the fixture's own server, but its certificate holds only "DNS:localhost", so no
    // address entry matches.
    Make("127.0.0.1");
    manager->Connect();
    ASSERT_TRUE(StepUntil([&] { return log.Contains(LogType::Info, "------ SOCKET: Connect failure"); }));
    EXPECT_TRUE(log.Contains(LogType::Error, "-- WebSocketError:"));
    EXPECT_TRUE(log.Contains(LogType::Error, "certificate verify failed"));
    EXPECT_TRUE(log.Contains(LogType::Error, ": IP address mismatch"));
    EXPECT_NE(manager->State(), SocketState::CONNECTED);
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(server.Connections(), 0);
}

// Without the test certificate in the trust store the same peer is refused.
TEST_F(WebSocketClientTlsTest, RefusesAPeerOutsideTheTrustStore) {
    // Same name but another key: the host check would pass, so only the missing trust can cause
    // the refusal.
    std::ofstream(trustFile, std::ios::trunc) << MakeCertificate("localhost").certificate;
    Make("localhost");
    manager->Connect();
    ASSERT_TRUE(StepUntil([&] { return log.Contains(LogType::Info, "------ SOCKET: Connect failure"); }));
    EXPECT_TRUE(log.Contains(LogType::Error, "certificate verify failed"));
    EXPECT_TRUE(log.Contains(LogType::Error, ": self-signed certificate"));
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(server.Connections(), 0);
}

// An address is checked against the certificate's IP address, and sent as no server name.
TEST_F(WebSocketClientTlsTest, ConnectsToAnAddressItsCertificateNamesWithoutAServerName) {
    const TestCertificate byAddress = MakeCertificate("127.0.0.1");
    std::ofstream(trustFile, std::ios::trunc) << byAddress.certificate;
    TlsEchoServer addressed(byAddress);
    Make("127.0.0.1", addressed.port());
    manager->Connect();
    ASSERT_TRUE(StepUntil([&] { return manager->State() == SocketState::CONNECTED; }));
    // A single empty entry shows that the TLS handshake took place and brought no name.
    EXPECT_EQ(addressed.ServerNames(), std::vector<std::string>{""});
    EXPECT_FALSE(log.Contains(LogType::Error, "WebSocketError"));
}

// More refused certificates; the error line says why.
TEST_F(WebSocketClientTlsTest, RefusedCertificatesSayWhy) {
    // Never written to the trust file, so a peer signed by it has an issuer that cannot be found.
    const TestCertificate authority = MakeCertificate("kestrow-test-ca");
    struct Case {
        const char* what;
        std::string peerName;  // the name the peer's certificate holds
        bool signedByAuthority;
        bool trusted;      // the certificate (or its issuer) is in the trust store
        std::string host;  // the URL's host
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"another name", "kestrow.test", false, true, "localhost", "hostname mismatch"},
        {"another address", "127.0.0.2", false, true, "127.0.0.1", "IP address mismatch"},
        {"unknown issuer", "localhost", true, false, "localhost", "unable to get local issuer certificate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TestCertificate peer = MakeCertificate(c.peerName, c.signedByAuthority ? &authority : nullptr);
        // An untrusted peer still gets a valid trust file, holding an unrelated certificate of the
        // same name. In the third case that is a self-signed "localhost", while the peer's issuer
        // is "kestrow-test-ca".
        std::ofstream(trustFile, std::ios::trunc)
            << (c.trusted ? peer.certificate : MakeCertificate(c.peerName).certificate);
        TlsEchoServer peerServer(peer);
        // Without this, the "Connect failure" line of the previous case would end the wait below
        // at once.
        engine::Debug::DeliverPending();
        log.Clear();
        Make(c.host, peerServer.port());
        manager->Connect();
        ASSERT_TRUE(StepUntil([&] { return log.Contains(LogType::Info, "------ SOCKET: Connect failure"); }));
        EXPECT_TRUE(log.Contains(LogType::Error, "-- WebSocketError:certificate verify failed"));
        EXPECT_TRUE(log.Contains(LogType::Error, ": " + c.reason));
        EXPECT_NE(manager->State(), SocketState::CONNECTED);
        EXPECT_EQ(peerServer.Connections(), 0);
        // Dropped before peerServer goes out of scope at the end of this round.
        manager.reset();
    }
    // The counter is not reset between cases, so this covers all of them.
    EXPECT_EQ(connected, 0);
}

}  // namespace
