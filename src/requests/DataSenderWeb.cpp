// The web-service requests: account logins, registration, password change, account linking, the asset
// list, the store-review check, the month card, the leaderboards and the event-service GETs.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Device.h"
#include "engine/SettingsStore.h"
#include "engine/TextUtf8.h"
#include "engine/Time.h"
#include "engine/Url.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/HttpParam.h"
#include "requests/DataSender.h"
#include "startup/AppsFlyerHelper.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

// Fills "os" in the requests that carry it and also "osVersion" in the token logins, so changing
// it alters both.
constexpr const char* kOs = "ANDROID";
// The store-review check's op: Base64 of the UTF-8 bytes of "Unkown".
constexpr const char* kCheckDummyOp = "VW5rb3du";
// The bounds are inclusive and apply to the new password in changePassWord.
constexpr size_t kMinPassword = 4;
constexpr size_t kMaxPassword = 25;

// The query of one request. Every value goes through Add, which escapes it once: values that come from
// the player, the device or the server may hold "&", "=", "#" or "%"; digits and fixed words are
// unchanged. The controller joins the list as it is (and keeps the first of a repeated name).
class WebQuery {
public:
    // Escapes the value but not the name, so names must be plain words. Callers pass raw values;
    // one escaped beforehand would have its "%" escaped again. Returning the object is what lets
    // calls be chained, and their order is the order of the parameters.
    WebQuery& Add(std::string name, std::string_view value) {
        m_Params.emplace_back(std::move(name), engine::EscapeURL(value));
        return *this;
    }
    // Returns a reference into this object, which is valid only while the query lives.
    // SocialLoginQuery therefore returns its list by value.
    const std::vector<HttpParam>& params() const { return m_Params; }

private:
    std::vector<HttpParam> m_Params;
};

// What the device and the build say, read at the moment of the request.
struct DeviceFacts {
    // The initialisers run each time a DeviceFacts is created. A request creates one and uses it
    // throughout, so a udid that appears in both checksum and query is the same text.
    std::string udid = GameContext::GetIntance().m_Udid;
    std::string model = engine::Device::model();
    std::string cp = Utils::GetCp();
    std::string version = Constants::VERSION;
    std::string op = Utils::GetNetworkOperatorName();
};

// The millisecond of the clock, "0" to "999"; the local offset is whole minutes, so UTC gives the same.
std::string Salt() {
    // The remainder of a negative clock is negative in C++, so 1000 is added: -250 becomes 750.
    // The number is not padded, so 7 milliseconds give "7", not "007".
    const int64_t ms = engine::Clock::UtcNowMs() % 1000;
    return std::to_string(ms < 0 ? ms + 1000 : ms);
}

// MD5 hex of the MD5 hex of the parts joined without separator.
std::string Checksum(std::initializer_list<std::string_view> parts) {
    // Order matters, because the parts are simply strung together: "ann", "pw12" and "57" are
    // hashed as "annpw1257". The second round hashes the hex text of the first, not its raw bytes.
    // The parts are views, so their strings must live until the call returns.
    std::string joined;
    for (std::string_view part : parts) joined += part;
    return Utils::Md5Sum(Utils::Md5Sum(joined));
}

// Changes A to Z only, whatever the locale. The bytes of other UTF-8 characters lie outside that
// range and stay as they are, so "ÉVA" becomes "Éva". The parameter is a copy, so the caller's
// text is untouched.
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches at every position. A
// pattern that does not occur leaves the text unchanged.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The tail os, osVersion, device, version, operator shared by the token logins.
void AddTokenLoginTail(WebQuery& query, const DeviceFacts& d) {
    // The caller first adds its own leading parameter, then this tail, then cp and udid.
    query.Add("os", kOs)
        .Add("osVersion", kOs)
        .Add("device", d.model)
        .Add("version", d.version)
        .Add("operator", d.op);
}

}  // namespace

void DataSender::LoginByAccount(const std::string& usn, const std::string& pwd) {
    const DeviceFacts d;
    // The salt is read once and kept, because the query and the checksum need the same value; a
    // second call could fall on another millisecond. The checksum takes the raw name and password,
    // while Add escapes the copies in the query.
    const std::string salt = Salt();
    WebQuery query;
    query.Add("username", usn)
        .Add("password", pwd)
        .Add("salt", salt)
        .Add("checksum", Checksum({usn, pwd, salt}));
    query.Add("session", "true").Add("os", kOs).Add("cp", d.cp).Add("udid", d.udid).Add("device", d.model);
    query.Add("version", d.version).Add("operator", d.op);
    query.Add("afid", AppsFlyerHelper::Instance()->GetAppsFlyerUID());
    SendHttpRequest(LOGIN_ACCOUNT, URL_SERVER_LOGIN + "login", query.params());
}

void DataSender::LoginNow() {
    const DeviceFacts d;
    const std::string salt = Salt();
    WebQuery query;
    // This checksum is taken over the escaped udid, whereas Add receives the raw one and escapes
    // it itself. The escaped copy is a temporary that lives until the end of the statement, long
    // enough for the view that Checksum receives.
    query.Add("udid", d.udid).Add("salt", salt).Add("checksum", Checksum({engine::EscapeURL(d.udid), salt}));
    query.Add("os", kOs)
        .Add("cp", d.cp)
        .Add("device", d.model)
        .Add("version", d.version)
        .Add("operator", d.op);
    query.Add("afid", AppsFlyerHelper::Instance()->GetAppsFlyerUID());
    SendHttpRequest(LOGIN_QUICK, URL_SERVER_LOGIN + "loginInstant", query.params());
}

void DataSender::Register(const std::string& username, const std::string& password,
                          const std::string& phone) {
    const DeviceFacts d;
    const std::string salt = Salt();
    // The lower-cased name goes into both the query and the checksum, so the two agree: "Anna" is
    // registered and hashed as "anna". The password and phone number are sent as typed.
    const std::string usn = LowerAscii(username);
    WebQuery query;
    query.Add("username", usn).Add("password", password).Add("salt", salt);
    query.Add("checksum", Checksum({usn, password, salt})).Add("mobile", phone).Add("udid", d.udid);
    query.Add("os", kOs)
        .Add("device", d.model)
        .Add("cp", d.cp)
        .Add("version", d.version)
        .Add("operator", d.op);
    SendHttpRequest(REGISTER, URL_SERVER_LOGIN + "register", query.params());
}

void DataSender::changePassWord(const std::string& username, const std::string& oldPass,
                                const std::string& newPass) {
    const std::string usn = LowerAscii(username);
    // Measures the new password in UTF-16 units, not bytes, so accented letters of two bytes count
    // as one, while a character outside the basic plane, such as most emoji, counts as two.
    // Lengths 4 and 25 pass; 3 and 26 show the toast, and the method returns before anything is
    // sent.
    const size_t length = engine::utf8::Utf16Length(engine::utf8::Decode(newPass));
    if (length < kMinPassword || length > kMaxPassword) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_MISC_LENGTH_PASS"));
        return;
    }
    const std::string salt = Salt();
    WebQuery query;
    query.Add("username", usn).Add("oldPassword", oldPass).Add("salt", salt).Add("newPassword", newPass);
    // Hashes the lower-cased name, the old password and the salt, in that order.
    query.Add("checksum", Checksum({usn, oldPass, salt}));
    SendHttpRequest(CHANGE_PASS, URL_SERVER_LOGIN + "changePassword", query.params());
}

namespace {

// Builds the one query shared by the Facebook, Google and Apple logins, which differ only in
// action id and path. A parameter added here reaches all three.
std::vector<HttpParam> SocialLoginQuery(const std::string& token) {
    const DeviceFacts d;
    WebQuery query;
    query.Add("accessToken", token)
        .Add("cp", d.cp)
        .Add("os", kOs)
        .Add("osVersion", kOs)
        .Add("device", d.model);
    query.Add("udid", d.udid).Add("version", d.version).Add("operator", d.op);
    return query.params();
}

}  // namespace

void DataSender::LoginFaceBook(const std::string& token) {
    SendHttpRequest(LOGIN_FB, URL_SERVER_LOGIN + "loginFB", SocialLoginQuery(token));
}

void DataSender::LoginGoogle(const std::string& token) {
    SendHttpRequest(LOGIN_GOOGLE, URL_SERVER_LOGIN + "loginGoogle", SocialLoginQuery(token));
}

void DataSender::LoginApple(const std::string& token) {
    SendHttpRequest(LOGIN_APPLE, URL_SERVER_LOGIN + "loginApple", SocialLoginQuery(token));
}

// Sends the token under "accessToken"; LoginWimoById uses the same tail but leads with "id" and
// goes to another path.
void DataSender::LoginWimo(const std::string& accessToken) {
    const DeviceFacts d;
    WebQuery query;
    query.Add("accessToken", accessToken);
    AddTokenLoginTail(query, d);
    query.Add("cp", d.cp).Add("udid", d.udid);
    SendHttpRequest(LOGIN_WIMO, URL_SERVER_LOGIN + "loginWimo", query.params());
}

void DataSender::LoginWimoById(const std::string& id) {
    const DeviceFacts d;
    WebQuery query;
    query.Add("id", id);
    AddTokenLoginTail(query, d);
    query.Add("cp", d.cp).Add("udid", d.udid);
    SendHttpRequest(LOGIN_WIMO_BY_ID, URL_SERVER_LOGIN + "loginById", query.params());
}

void DataSender::LinkAccountForEmail(const std::string& userId, const std::string& email,
                                     const std::string& password) {
    const DeviceFacts d;
    const std::string salt = Salt();
    WebQuery query;
    query.Add("userId", userId).Add("email", email).Add("password", password).Add("salt", salt);
    // Four parts here instead of three, in the order in which they were added to the query. The
    // request goes to URL_LINK_ACCOUNT, not to the login server.
    query.Add("checksum", Checksum({userId, email, password, salt}));
    query.Add("os", kOs).Add("cp", d.cp).Add("udid", d.udid).Add("device", d.model).Add("version", d.version);
    query.Add("operator", d.op);
    SendHttpRequest(LINK_ACCOUNT, URL_LINK_ACCOUNT + "/rest/user/ingame/setupEmail", query.params());
}

void DataSender::LinkAccountViaOTP(const std::string& userId, const std::string& emailOrUsn,
                                   const std::string& otp) {
    // Needs just the udid, so it reads that from the context without collecting the other device
    // facts. The second value is sent as "email" even when the player gave a user name.
    WebQuery query;
    query.Add("userId", userId).Add("email", emailOrUsn).Add("udid", GameContext::GetIntance().m_Udid);
    query.Add("otp", otp);
    SendHttpRequest(LINK_ACCOUNT_OTP, URL_LINK_ACCOUNT + "/rest/user/ingame/linkMarketUser", query.params());
}

namespace {

// linkAcc after its leading parameters: the link credentials, salt, checksum over checksumHead + the
// credentials + salt, then the phone and the device facts.
void AddLinkAccTail(WebQuery& query, const DeviceFacts& d, std::string_view checksumHead,
                    const std::string& usernameLink, const std::string& passwordLink,
                    const std::string& phoneNumber) {
    // Adds its own salt and checksum, so a caller must not add them too. checksumHead goes into
    // the hash alone; if the server needs it as a parameter, the caller adds it before this call.
    const std::string salt = Salt();
    query.Add("usernameLink", usernameLink).Add("passwordLink", passwordLink).Add("salt", salt);
    query.Add("checksum", Checksum({checksumHead, usernameLink, passwordLink, salt}))
        .Add("mobile", phoneNumber);
    query.Add("os", kOs).Add("cp", d.cp).Add("udid", d.udid).Add("device", d.model).Add("version", d.version);
    query.Add("operator", d.op);
}

}  // namespace

void DataSender::LinkAccountForQuickLogin(const std::string& usernameLink, const std::string& passwordLink,
                                          const std::string& phoneNumber) {
    const DeviceFacts d;
    WebQuery query;
    // The head is the udid, which the tail already sends as a parameter, so nothing has to be
    // added before it.
    AddLinkAccTail(query, d, d.udid, usernameLink, passwordLink, phoneNumber);
    SendHttpRequest(LINK_ACCOUNT, URL_SERVER_LOGIN + "linkAcc", query.params());
}

void DataSender::LinkAccountForFbLogin(const std::string& usernameLink, const std::string& passwordLink,
                                       const std::string& phoneNumber, const std::string& fbUsername) {
    const DeviceFacts d;
    WebQuery query;
    // The Facebook name appears twice: escaped as a leading parameter, and raw as the head of the
    // checksum. Both must come from the same string.
    query.Add("fbUsername", fbUsername);
    AddLinkAccTail(query, d, fbUsername, usernameLink, passwordLink, phoneNumber);
    SendHttpRequest(LINK_ACCOUNT, URL_SERVER_LOGIN + "linkAcc", query.params());
}

void DataSender::RequestAssetBundleInfo() {
    WebQuery query;
    query.Add("os", kOs).Add("version", Constants::VERSION).Add("cp", Utils::GetCp());
    SendHttpRequest(REQUEST_LIST_ASSEST_BUNLDE, URL_REQUEST_LIST_ASSET, query.params());
}

// Same address and query as RequestAssetBundleInfo; only the action id differs, so a change to one
// query usually belongs in the other.
void DataSender::RequestAssetBundleInfoToDebug() {
    WebQuery query;
    query.Add("os", kOs).Add("version", Constants::VERSION).Add("cp", Utils::GetCp());
    SendHttpRequest(REQUEST_LIST_ASSEST_BUNLDE_TO_DEBUG, URL_REQUEST_LIST_ASSET, query.params());
}

void DataSender::RequestCheckDummy() {
    WebQuery query;
    // The op is the fixed constant, not the operator name that the logins read from the device. It
    // holds only letters and digits, so escaping leaves it unchanged.
    query.Add("os", kOs).Add("version", Constants::VERSION).Add("op", kCheckDummyOp);
    query.Add("model", engine::Device::model());
    SendHttpRequest(REQUEST_LIST_CHECK_DUMMY, URL_REQUEST_CHECK_DUMMY, query.params());
}

void DataSender::GetInfoMonthCard() {
    // Uses whichever user name and server the shared context holds at the moment of the call, so
    // both must be set before it.
    const GameContext& context = GameContext::GetIntance();
    WebQuery query;
    query.Add("username", context.m_Username).Add("serverId", context.m_IdServer);
    SendHttpRequest(GET_INFO_MONTH_CARD, URL_SERVER_LOGIN + "topupInfo", query.params());
}

namespace {

// A leaderboard template with the current server and user (escaped: they become path segments).
std::string LeaderboardUrl(std::string url) {
    // The template arrives by value, so filling it leaves the URL constant intact for the next
    // request. Other placeholders, such as {eventId}, stay in the text for the caller to fill. The
    // user id is a number and needs no escaping.
    const GameContext& context = GameContext::GetIntance();
    ReplaceAll(url, "{serverId}", engine::EscapeURL(context.m_IdServer));
    ReplaceAll(url, "{userId}", std::to_string(context.m_UserId));
    return url;
}

}  // namespace

void DataSender::BangXepHangGetStatus() {
    SendHttpRequest(GET_BANG_XEP_HANG, LeaderboardUrl(URL_GET_BANG_XEP_HANG));
}

void DataSender::BangXepHangGetPlayerRatings() {
    // Takes the event id saved in the settings, or the default if none is stored, and passes it to
    // the overload that sends the request.
    BangXepHangGetPlayerRatings(
        engine::SettingsStore::Current().GetInt(KEY_LEADERBOARD_EVENT_ID, DEFAULT_LEADERBOARD_EVENT_ID));
}

void DataSender::BangXepHangGetPlayerRatings(int eventId) {
    // The server and user are filled first, then the event id that LeaderboardUrl leaves open.
    // Event 15 turns {eventId} into 15.
    std::string url = LeaderboardUrl(URL_GET_LIST_PLAYER_RATINGS);
    ReplaceAll(url, "{eventId}", std::to_string(eventId));
    SendHttpRequest(GET_LIST_PLAYER_RATINGS, url);
}

void DataSender::GetListSpecialEvent(bool forceReload) {
    // "&lua=true" starts with "&", so the URL constant must already contain a "?" with a first
    // parameter.
    std::string url = URL_SPECIAL_EVENT_LIST + "&lua=true";
    ReplaceAll(url, "{userId}", std::to_string(GameContext::GetIntance().m_UserId));
    // A random number makes the URL differ from earlier ones, for example by "&a=4821", so that a
    // cache keyed by URL is unlikely to answer a forced reload.
    if (forceReload) url += "&a=" + std::to_string(Utils::RandomInt(1, 10000));
    SendHttpRequest(GET_LIST_SPECIAL_EVENT, url);
}

void DataSender::RequestBuyHorn(int number, const std::string& urlBuyHorn, int eventId) {
    const GameContext& context = GameContext::GetIntance();
    // The event-service root from the account login reply.
    std::string url = context.m_UrlBase + urlBuyHorn;
    // The base and the path are joined before the replacements, so a placeholder in either part is
    // filled. The session is text and is escaped; the other three values are integers and go in as
    // digits. number fills {times}.
    ReplaceAll(url, "{userId}", std::to_string(context.m_UserId));
    ReplaceAll(url, "{sessionId}", engine::EscapeURL(context.m_Session));
    ReplaceAll(url, "{eventId}", std::to_string(eventId));
    ReplaceAll(url, "{times}", std::to_string(number));
    SendHttpRequest(EXCHANGE_BUY_HORN, url);
}

// Sends the URL exactly as given under the caller's action id, so placeholders must be filled and
// values escaped beforehand.
void DataSender::RequestEvent(int service, const std::string& url) { SendHttpRequest(service, url); }
