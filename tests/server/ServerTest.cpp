/*
 * Checks how the server as a whole treats its callers: slow ones, refused ones, many at once, and
 * a second server on the same port. Most tests go through the fixture's signed requests, but the
 * slow callers write to a bare socket so that they can leave a request unfinished. The migrations
 * are tested on a database in memory, without a server. A small topic registered here supplies a
 * handler that changes data and then refuses.
 */
#include "server/ServerFixture.h"

#include "server/Topic.h"
#include "wire/Protocol.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <set>
#include <thread>

namespace server {
namespace {

using ServerTest = ServerFixture;
using Seconds = std::chrono::duration<double>;

/// What a slow caller sends at once, and then once a second.
struct SlowRequest {
    std::string opening;
    std::string piece;
};

/// A caller that sends the opening of a request and then a piece of it a second, ten at most, and then gives up. Tells
/// how long the server took to answer or hang up, or nothing if it waited for all of them.
std::optional<Seconds> trickle(int port, const SlowRequest& request) {
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::optional<Seconds> cutAfter;
    const auto start = std::chrono::steady_clock::now();
    // If the connection fails, the result stays empty, just as for a caller that was never cut
    // off, and the test fails on it.
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        std::string bytes = request.opening;
        // The first turn sends the opening and the nine after it a piece each, so a caller that
        // nobody cuts off stops after about ten seconds.
        for (int piece = 0; piece < 10 && !cutAfter; ++piece) {
            // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
            // SIGPIPE and end the whole test program.
            if (::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) break;
            pollfd waiting{connection, POLLIN, 0};
            // The poll both sets the pace and watches the server: an answer or a hang-up makes the
            // socket readable and ends the wait early, while silence lasts the full second and
            // leads to the next piece.
            if (::poll(&waiting, 1, 1000) > 0) cutAfter = std::chrono::steady_clock::now() - start;
            bytes = request.piece;
        }
    }
    ::close(connection);
    return cutAfter;
}

TEST_F(ServerTest, CallersThatTrickleTheirRequestsInHoldUpNoOtherAndAreCutOff) {
    // Neither request is ever complete. The first never sends the blank line that ends its
    // headers; the second promises 100 bytes of body but sends one a second, nine at most.
    const std::vector<SlowRequest> slowRequests{
        {.opening = "GET / HTTP/1.1\r\n", .piece = "X-Slow: 1\r\n"},
        {.opening = "POST /prod/eventracking/Login HTTP/1.1\r\nHost: game\r\nContent-Length: 100\r\n\r\n",
         .piece = " "},
    };
    // Eight callers take the two requests in turn, four each, and each runs on its own thread.
    std::vector<std::future<std::optional<Seconds>>> slowCallers(8);
    for (std::size_t caller = 0; caller < slowCallers.size(); ++caller) {
        const SlowRequest& request = slowRequests[caller % slowRequests.size()];
        slowCallers[caller] = std::async(std::launch::async, trickle, port(), request);
    }
    // Gives the slow callers time to connect and send their openings, so that the plain request
    // below really comes after them.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // Where slow callers hold every worker, this waits for the client's whole five seconds.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(getPath("/").status, 200);
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 3);

    for (std::size_t caller = 0; caller < slowCallers.size(); ++caller) {
        const std::optional<Seconds> cutAfter = slowCallers[caller].get();
        const std::string& opening = slowRequests[caller % slowRequests.size()].opening;
        ASSERT_TRUE(cutAfter) << opening << "was served to the end";
        // The lower bound shows that a slow caller is given some time and isn't dropped at its
        // first pause.
        EXPECT_GT(cutAfter->count(), 4) << opening;
        // The caller itself gives up after ten seconds.
        EXPECT_LT(cutAfter->count(), 8.5) << opening;
    }
}

// The update touches every user and comes before the refusal, so the database stays the same only
// if the server undoes what the handler did.
Answer changeThenRefuse(Call& call) {
    call.database.execute("UPDATE users SET language = 'changed'");
    throw Refusal(Status::Forbidden, "changed my mind");
}

// As a global object it is registered before the tests start their servers, so the form is found
// and answers 403 from its handler, not the 404 of an unknown form.
const AddTopic fickle({.name = "fickle", .forms = {{"change_then_refuse", changeThenRefuse}}});

TEST_F(ServerTest, ARefusedRequestChangesNothing) {
    const Account player = createAccount();
    // The first player's id with the secret of a second account. Both accounts must exist before
    // the snapshot, since creating one changes the database.
    const Account thief{player.id, createAccount().secret};
    const std::string start = pathOf(player, "statistic_app_start", {"loading"});
    // 17 << 20 is 17,825,792 letters, too many for a save. An event is already refused at 100,000
    // bytes, a size at which a save is still read and refused for its content instead.
    const std::string hugeText = '"' + std::string(17 << 20, 'x') + '"';
    post(player, "saveJSON", "[1]");
    const std::string before = snapshot();

    // The requests are sent while this array is being filled, in the order written, so all of them
    // have been answered before the first check and the second snapshot.
    const struct {
        const char* what;
        Reply reply;
        int status;
    } cases[] = {
        {"a changed value", getPath(start + "x"), 403},
        {"no signature", getPath("/api/V2//create_user/PC/English"), 403},
        {"another's secret", post(thief, "saveJSON", "[2]"), 403},
        {"another's secret at start", get(thief, "statistic_app_start", {"loading"}), 403},
        {"the bare secret", getPath(wire::signedPath("loadJSON/" + player.id + "/" + player.secret)), 403},
        {"an unknown user", get({"999", ""}, "get_rating_panel"), 403},
        {"no user", getPath(wire::signedPath("loadJSON")), 400},
        {"a missing value", getPath(wire::signedPath("create_user/PC")), 400},
        {"a broken escape", getPath(wire::signedPath("create_user/%zz/English")), 400},
        {"an empty platform id", get(player, "add_user_platform_game_id", {"", "Desktop"}), 400},
        {"an unknown form", get(player, "free_money"), 404},
        {"the wrong method", get(player, "saveJSON"), 404},
        {"malformed JSON", post(player, "saveJSON", "[{"), 400},
        {"bottomless JSON", post(player, "saveJSON", std::string(100'000, '[')), 400},
        {"no array", post(player, "saveJSON", "{}"), 400},
        {"an oversized save", post(player, "saveJSON", "[" + hugeText + "]"), 413},
        {"an oversized event", postPath("/prod/eventracking/Login", hugeText.substr(0, 100'000)), 413},
        {"a forged event", postPath("/prod/eventracking/Login", "{}", {{"userId", player.id}, {"secret", "x"}}), 403},
        {"a wrong access key", getPath("/check?access_key=0"), 403},
        {"a handler that gives up", get(player, "change_then_refuse"), 403},
    };

    for (const auto& [what, reply, status] : cases)
        EXPECT_EQ(reply.status, status) << what;
    // EXPECT_EQ would print both databases when they differ.
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(ServerTest, OnlyItsOwnerCanReadTheDatabase) {
    using std::filesystem::perms;
    // Compares the whole set of permissions, so a single bit for the group or for others fails the
    // test.
    EXPECT_EQ(std::filesystem::status(databaseFile()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ServerTest, ManyCallersAtOnceEachGetTheirOwnAccount) {
    std::vector<std::future<Account>> calls(20);
    for (auto& call : calls)
        call = std::async(std::launch::async, [this] { return createAccount(); });

    std::set<std::string> ids;
    for (auto& call : calls)
        ids.insert(call.get().id);
    // The set keeps equal ids once: if two of the twenty callers shared an account, it would hold
    // 19.
    EXPECT_EQ(ids.size(), calls.size());
}

TEST_F(ServerTest, ASecondServerCannotTakeTheSamePort) {
    // The second server has a database file of its own, so the port is the one thing the two
    // compete for.
    EXPECT_THROW(Server(folder / "second.db", port()), std::runtime_error);
}

TEST(Migrations, RunOnceAfterThoseTheyNeedAndRefuseALaterDatabase) {
    wire::Database database(wire::Database::inMemory);
    // Inserts into a table that the other topic creates, and is listed before it below, so it
    // works only if the order follows the needs and not the list.
    const Topic members{
        .name = "members", .needs = {"clans"}, .migrations = {wire::Sql("INSERT INTO clans VALUES (1)")}};
    const Topic clans{.name = "clans", .migrations = {wire::Sql("CREATE TABLE clans (id)")}};
    Topic laterClans = clans;
    laterClans.migrations.emplace_back(wire::Sql("ALTER TABLE clans ADD name DEFAULT 'Outfit'"));

    migrate(database, {members, clans});
    // Only the added step may run now. Creating the table again would fail, and inserting again
    // would leave two rows instead of one.
    migrate(database, {members, laterClans});

    const auto rows = database.query("SELECT name FROM clans");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][0].text(), "Outfit");
    // The database has had two steps of this topic, while the list given here knows only one.
    EXPECT_THROW(migrate(database, {members, clans}), wire::DatabaseError);
}

// The expected texts were made with the openssl command.
TEST_F(ServerTest, SignatureAndApiSecretHaveTheAgreedForm) {
    // The expected texts hold only for this salt and this key, so both are set before anything is
    // signed.
    wire::md5Salt.set("salt");
    wire::key4APIEncoding.set("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(wire::signedPath("create_user" + wire::pathSegment("Box 7") + wire::pathSegment("English")),
              "/api/V2/FhqAYTLkxgwksED5lC2pjw==/create_user/Box%207/English");
    EXPECT_EQ(wire::makeApiSecret("abc"), "N1uPzC8XFVbMqcTmNQShH6kx5M5tQ6al5DmL53lnMLhtY2QJs4MmU1f2I6YhEVst");
}

} // namespace
} // namespace server
