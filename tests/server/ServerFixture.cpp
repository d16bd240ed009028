/*
 * Runs a real server in a temporary folder for each test and talks to it over HTTP. The
 * constructor makes the folder, resets the shared clock and settings and then starts the server;
 * the destructor stops the server before it deletes the folder. Requests made for an account get
 * their signed path from pathOf and go on through getPath or postPath, which open a new client
 * each time.
 */
#include "server/ServerFixture.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "server/Seed.h"
#include "wire/Database.h"
#include "wire/Protocol.h"

#include <httplib.h>

#include <fstream>
#include <iterator>

namespace server {
namespace {

// mkdtemp writes the folder's real name over the six X's, so the pattern has to be a string of our
// own that it may change.
std::filesystem::path makeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvado-server-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

httplib::Client clientOf(const Server& server) {
    httplib::Client client(server.address());
    // Paths come here already escaped and signed, so the client must send them as they stand. A
    // deliberately broken "%zz" also has to reach the server unchanged.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    return client;
}

ServerFixture::Reply replyOf(const httplib::Result& result) {
    // A request that got no answer becomes status 0, which equals no expected status, so the test
    // fails on its comparison.
    return result ? ServerFixture::Reply{result->status, result->body} : ServerFixture::Reply{};
}

} // namespace

ServerFixture::ServerFixture() : folder(makeFolder()) {
    engine::clock().reset();
    wire::settings().clear();
    restart();
}

ServerFixture::~ServerFixture() {
    server.reset();
    std::filesystem::remove_all(folder);
}

void ServerFixture::restart(const Bounds& bounds) {
    // emplace destroys the running server before it builds the next one on the same file. Port 0
    // lets the system choose, so the port may differ after a restart, and clients ask the server
    // for its address each time.
    server.emplace(databaseFile(), 0, bounds);
}

int ServerFixture::port() const {
    return engine::parseInt(engine::split(server->address(), ':').back()).value();
}

void ServerFixture::seedFromTheGamesFile() {
    // The server has to let go of the file before it is removed. Accounts made earlier are lost
    // with it.
    server.reset();
    std::filesystem::remove(databaseFile());
    seedFile.set(std::filesystem::absolute("assets/tables/social/ServerSeed.json").string());
    restart();
}

ServerFixture::Account ServerFixture::createAccount() const {
    const engine::Json answer = getPath(wire::signedPath("create_user/PC/English")).json();
    return {answer.at("id").text(), answer.at("secret").text()};
}

std::string ServerFixture::pathOf(const Account& account, const std::string& key, const Values& values) {
    std::string form = key + wire::pathSegment(account.id) + wire::pathSegment(wire::makeApiSecret(account.secret));
    for (const std::string& value : values)
        form += wire::pathSegment(value);
    return wire::signedPath(form);
}

ServerFixture::Reply ServerFixture::get(const Account& account, const std::string& key, const Values& values) const {
    return getPath(pathOf(account, key, values));
}

ServerFixture::Reply ServerFixture::post(const Account& account, const std::string& key, const std::string& body,
                                         const Values& values) const {
    return postPath(pathOf(account, key, values), body);
}

ServerFixture::Reply ServerFixture::getPath(const std::string& path) const {
    return replyOf(clientOf(*server).Get(path));
}

ServerFixture::Reply ServerFixture::postPath(const std::string& path, const std::string& body,
                                             const Headers& headers) const {
    return replyOf(clientOf(*server).Post(path, {headers.begin(), headers.end()}, body, "application/json"));
}

std::string ServerFixture::snapshot() const {
    // What is committed waits in the log beside the file, which also holds the pages of a refused request as they were
    // before it: copied into the file, those are the bytes that they were.
    wire::Database(databaseFile()).executeScript("PRAGMA wal_checkpoint(TRUNCATE)");
    std::ifstream stream(databaseFile(), std::ios::binary);
    // The file's header counts commits, even empty ones.
    constexpr int headerBytes = 100;
    stream.seekg(headerBytes);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace server
