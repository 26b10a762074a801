/*
 * Serves the web API, the gift code page and the push channel over HTTP. HttpServer owns the
 * library's server, its clock and its thread: the constructor installs the size check, the time
 * page and the exception handler, then the services add their routes, and only after that come
 * Bind and Listen or Start. WebApiService answers its routes: PostForm reads and parses a body
 * into ordered fields, a handler picks its fields with Field, calls the ServerStore and writes
 * plain text with Text. The clock is passed in, so stored times and sent times follow the same
 * source.
 */
#include "server/WebApiServer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include <sys/socket.h>

#include "core/FormEncoding.h"
#include "server/Random.h"

namespace Korv::Server {

namespace {

// A missing parameter reads as an empty string, so callers can't tell it from one sent empty.
std::string Field(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

// The first field of that name wins when a form repeats it; a missing one gives an empty string.
std::string Field(const Lines& form, const char* name) {
    for (const auto& [key, value] : form)
        if (key == name) return value;
    return {};
}

void Text(httplib::Response& res, const std::string& body, int status = 200) {
    res.status = status;
    res.set_content(body, "text/plain; charset=utf-8");
}

// Makes text fit for element content and for double-quoted attributes. The single quote is left as
// it is, so the result belongs in double quotes only.
std::string HtmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Splits at commas, trims spaces and tabs, and drops items that are blank: " a, ,b" gives "a" and
// "b".
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        auto first = item.find_first_not_of(" \t");
        auto last = item.find_last_not_of(" \t");
        if (first != std::string::npos) items.push_back(item.substr(first, last - first + 1));
    }
    return items;
}

// An empty name stays empty, so "not set" isn't turned into the directory itself. With baseDir
// "/srv/conf", "points.txt" becomes "/srv/conf/points.txt", while "/tmp/points.txt" is kept.
std::string Resolve(const std::string& name, const std::string& baseDir) {
    if (name.empty()) return name;
    std::filesystem::path path(name);
    if (path.is_absolute() || baseDir.empty()) return name;
    return (std::filesystem::path(baseDir) / path).string();
}

}  // namespace

// Starts from the defaults in the struct and replaces those the table sets. A number that can't be
// read makes std::stoi or std::stoll throw, which the caller has to catch.
ServerSettings ServerSettings::FromTable(const std::map<std::string, std::string>& table, const std::string& baseDir) {
    ServerSettings s;
    // An empty value counts as not set, so a line such as "server.port=" keeps the default.
    auto get = [&](const char* key) -> std::optional<std::string> {
        auto it = table.find(key);
        if (it == table.end() || it->second.empty()) return std::nullopt;
        return it->second;
    };
    if (auto v = get(PortKey)) s.port = std::stoi(*v);
    if (auto v = get(DatabaseKey)) s.database = Resolve(*v, baseDir);
    if (auto v = get(PricePointsKey)) s.pricePointsFile = Resolve(*v, baseDir);
    if (auto v = get(GroupsKey)) s.groups = SplitList(*v);
    if (auto v = get(FriendRewardKey)) s.friendCode.reward = *v;
    if (auto v = get(FriendLimitKey)) s.friendCode.limit = std::stoll(*v);
    if (auto v = get(PageGiftDaysKey)) s.pageGiftDays = std::stoll(*v);
    return s;
}

// Formats in UTC, as HTTP dates require: 0 gives "Thu, 01 Jan 1970 00:00:00 GMT". Day and month
// names follow the C locale, so a setlocale call elsewhere could change them.
std::string HttpDate(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // gmtime_r fills the local tm; plain gmtime shares one buffer between the threads that answer
    // requests.
    gmtime_r(&t, &tm);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buffer;
}

// Both clocks hold their state by value, so copies of one clock agree with each other.
Clock StartedClock(std::optional<std::int64_t> start) {
    if (!start) {
        return [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
    auto began = std::chrono::steady_clock::now();
    // The steady clock measures the time passed, so setting the machine's clock doesn't move this
    // one. Started at 1000, it reads 1005 after 5.9 seconds, as the cast cuts off fractions.
    return [began, at = *start] {
        return at + std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count();
    };
}

HttpServer::HttpServer(Clock clock) : clock_(std::move(clock)) {
    // A restart gets its port back past the last connections' wait, but a
    // port in use stays refused: the library's default would also share it
    // (SO_REUSEPORT) with a second server, which then answers half the calls.
    server_.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server_.set_payload_max_length(MaxFormBytes);
    // A declared body over the limit is refused before it is read.
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        std::size_t limit = MaxFormBytes;
        // The loop runs to the end, so of several matching prefixes the one added last sets the
        // limit.
        for (const auto& [prefix, bytes] : largeBodies_)
            if (req.path.rfind(prefix, 0) == 0) limit = bytes;
        // A body sent without this header passes here; for form routes PostForm counts the bytes
        // while reading.
        std::string length = req.get_header_value("Content-Length");
        if (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > limit) {
            Text(res, "FORM_TOO_LARGE", 413);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // One request per connection: an idle kept-alive client would hold Stop().
    server_.set_keep_alive_max_count(1);
    // The time is carried by the Date header alone, with an empty body; no-store keeps a cache
    // from repeating an old one.
    server_.Get("/time.html", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", HttpDate(clock_()));
        res.set_header("Cache-Control", "no-store");
        res.set_content("", "text/html");
    });
    // Reached when a route handler throws, for instance from the store. The reason goes to the
    // error stream and the client gets only SERVER_ERROR.
    server_.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        try {
            if (ep) std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::cerr << "harborfell-server: " << req.path << " failed: " << what << std::endl;
        Text(res, "SERVER_ERROR", 500);
    });
}

// Destroying a std::thread that is still joinable ends the program, so the thread must be joined
// first.
HttpServer::~HttpServer() { Stop(); }

// Call it before serving starts: request threads read largeBodies_ without a lock. Routes made
// with PostForm still stop at MaxFormBytes, even below such a prefix.
void HttpServer::AllowLargeBodies(const std::string& prefix, std::size_t bytes) {
    largeBodies_.emplace_back(prefix, bytes);
    // The library's own limit is one for all paths: the largest, with the
    // check above keeping every other path to its own.
    std::size_t largest = MaxFormBytes;
    for (const auto& entry : largeBodies_) largest = std::max(largest, entry.second);
    server_.set_payload_max_length(largest);
}

bool HttpServer::Bind(int port) {
    // Loopback only: the stand-in is never reachable from another machine.
    if (port == 0) {
        // The system picks the port, and Port() reports it afterwards; the library returns a
        // negative number on failure.
        port_ = server_.bind_to_any_port("127.0.0.1");
        return port_ > 0;
    }
    if (!server_.bind_to_port("127.0.0.1", port)) return false;
    port_ = port;
    return true;
}

// Needs a successful Bind first, and blocks the calling thread until the server is stopped.
void HttpServer::Listen() { server_.listen_after_bind(); }

// Also needs a successful Bind. It returns only once the server runs, so a Stop() right after it
// finds something to stop.
void HttpServer::Start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

void HttpServer::Stop() {
    server_.stop();
    // The check lets Stop() be called again, or after Listen(), where there is no thread to join.
    if (thread_.joinable()) thread_.join();
}

// The price points are read once here and kept in memory, so a changed file shows only after a
// restart. If the file can't be opened the text stays empty. The store is held by reference and
// must outlive the service.
WebApiService::WebApiService(ServerStore& store, ServerSettings settings, Clock clock)
    : store_(store), settings_(std::move(settings)), clock_(std::move(clock)) {
    if (!settings_.pricePointsFile.empty()) {
        std::ifstream in(settings_.pricePointsFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        pricePoints_ = text.str();
    }
}

// UserProps leaves these names out of the player's figures. A field that the game adds to its base
// form belongs here too, or it is stored as a figure with each sync.
const std::vector<std::string>& WebApiService::BaseFields() {
    static const std::vector<std::string> fields{
        "uid",   "userKey",      "userId",   "game_version", "locale",  "country", "serial",     "version_release",
        "brand", "manufacturer", "model",    "product",      "referer", "json_referrer"};
    return fields;
}

void PostForm(httplib::Server& server, const std::string& path, FormHandler handler) {
    // The body is read here rather than by the library, whose own limit for
    // forms is far below the game's largest (the extended sync).
    server.Post(path, [handler](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& reader) {
        std::string body;
        bool tooLarge = false;
        reader([&](const char* data, std::size_t length) {
            // The limit is checked before appending, so the body never grows beyond it. With 60000
            // bytes held, a piece of 6000 makes 66000, over 65536: it is dropped, and returning
            // false ends the reading. Exactly 65536 bytes still pass.
            if (body.size() + length > MaxFormBytes) tooLarge = true;
            else body.append(data, length);
            return !tooLarge;
        });
        if (tooLarge) return Text(res, "FORM_TOO_LARGE", 413);
        handler(FormEncoding::Parse(body), res);
    });
}

// The routes capture this object's address, so it has to live as long as the server answers
// requests.
void WebApiService::Register(httplib::Server& server) {
    std::string base = BasePath;
    PostForm(server, base + "userprops.php", [this](const Lines& form, auto& res) { UserProps(form, res); });
    PostForm(server, base + "api.php", [this](const Lines& form, auto& res) { Api(form, res); });
    PostForm(server, base + "error.php", [this](const Lines& form, auto& res) { Error(form, res); });
    server.Get(GiftCodePagePath, [this](const auto& req, auto& res) { GiftCodePage(req, res); });
    PostForm(server, PushRegisterPath, [this](const Lines& form, auto& res) { PushRegister(form, res); });
    PostForm(server, PushPollPath, [this](const Lines& form, auto& res) { PushPoll(form, res); });
}

// Syncs one player: what isn't a base field is stored as figures, and the answer is key=value
// lines with the identity first, then the store's lines and the gifts.
void WebApiService::UserProps(const Lines& req, httplib::Response& res) {
    std::string uid = Field(req, "uid");
    if (uid.empty()) return Text(res, "MISSING_UID", 400);
    // The device is known by its own random id only: the key is the
    // player's public friend code and proves nothing.
    Lines figures;
    const auto& base = BaseFields();
    for (const auto& [name, value] : req)
        if (std::find(base.begin(), base.end(), name) == base.end()) figures.emplace_back(name, value);
    // Read once, so the time stored with the sync and the time sent back are the same.
    std::int64_t now = clock_();
    SyncResult sync = store_.Sync(uid, figures, settings_.groups, now);
    std::ostringstream out;
    out << "userId=" << sync.user.id << "\n";
    out << "userKey=" << sync.user.userKey << "\n";
    out << "abgroup=" << sync.user.abGroup << "\n";
    out << "time=" << now << "\n";
    for (const auto& [key, value] : sync.lines) out << key << "=" << value << "\n";
    // The gift's id is part of the key: id 7 with reward G5 gives "gift.7=G5".
    for (const auto& gift : sync.gifts) out << "gift." << gift.id << "=" << gift.reward << "\n";
    Text(res, out.str());
}

// Dispatches on the "action" field. Outcomes of a known action, refusals included, go out with
// status 200 and are told apart by the text; only an unknown action gives 400.
void WebApiService::Api(const Lines& req, httplib::Response& res) {
    std::string action = Field(req, "action");
    std::string uid = Field(req, "uid");
    std::int64_t now = clock_();
    if (action == "redeemcode_extended") {
        Text(res, store_.Redeem(uid, Field(req, "code"), settings_.friendCode, now).answer);
    } else if (action == "purchase_intent") {
        store_.AddPurchaseIntent(uid, Field(req, "item"), now);
        Text(res, "OK");
    } else if (action == "getallpricepoints") {
        Text(res, pricePoints_);
    } else if (action == "register") {
        std::string email = Field(req, "email");
        // Only the presence of an "@" is checked before the address is stored.
        if (email.find('@') == std::string::npos) return Text(res, "INVALID_EMAIL");
        store_.AddNewsletter(uid, email, now);
        Text(res, "SUCCESS");
    } else {
        Text(res, "UNKNOWN_ACTION", 400);
    }
}

// The whole form is stored, base fields included, unlike in UserProps.
void WebApiService::Error(const Lines& req, httplib::Response& res) {
    store_.AddErrorReport(req, clock_());
    Text(res, "OK");
}

// The code comes from the page's address and the answer goes into an attribute, so both are
// escaped; the message is one of the fixed texts.
void WebApiService::GiftCodePage(const httplib::Request& req, httplib::Response& res) {
    std::string code = Field(req, "giftcode");
    std::string key = Field(req, "friendcode");
    // The store takes the lifetime in seconds: the default 30 days are 2592000.
    RedeemResult result = store_.RedeemOnPage(code, key, clock_(), settings_.pageGiftDays * 86400);
    std::string message = result.granted ? "Thank you! Your gift waits for you in the game."
                          : result.answer == "GIFTCODE_ALREADY_USED" ? "This code has already been used."
                          : result.answer == "GIFTCODE_EXPIRED"      ? "This code has expired."
                          : result.answer == "UNKNOWN_PLAYER" ? "Please open this page from the game."
                                                              : "This code is not known.";
    res.status = 200;
    res.set_content("<!doctype html><html><head><meta charset=\"utf-8\"><title>Gift code</title></head><body><h1>" +
                        HtmlEscape(code) + "</h1><p id=\"result\" data-answer=\"" + HtmlEscape(result.answer) + "\">" +
                        message + "</p></body></html>",
                    "text/html; charset=utf-8");
}

void WebApiService::PushRegister(const Lines& req, httplib::Response& res) {
    std::string uid = Field(req, "uid");
    if (uid.empty()) return Text(res, "MISSING_UID", 400);
    // The store's return value is sent rather than the token drawn here, so the store decides
    // which token the player holds.
    Text(res, store_.RegisterPushToken(uid, RandomToken(), clock_()));
}

// The token alone identifies the caller. A known token with nothing waiting gets an empty body and
// status 200, which keeps it distinct from the 403.
void WebApiService::PushPoll(const Lines& req, httplib::Response& res) {
    bool known = false;
    std::vector<Lines> messages = store_.TakePushMessages(Field(req, "token"), known);
    if (!known) return Text(res, "UNKNOWN_TOKEN", 403);
    // One message a line, its data form-encoded in its order.
    std::string body;
    for (const auto& message : messages) {
        body += FormEncoding::Encode(message) + "\n";
    }
    Text(res, body);
}

}  // namespace Korv::Server
