// What the game's makers send to players: mails, gifts, boss money and news. All of it stands in the seed file; the
// database only knows who has taken what.

#include "engine/base/Strings.h"
#include "server/Seed.h"
#include "server/Topic.h"
#include "server/topics/Claims.h"
#include "wire/Crypto.h"

#include <algorithm>

namespace server {

namespace {

using engine::Json;

constexpr std::size_t bonusCodeLength = 8;

constexpr wire::Sql tables = R"(
    CREATE TABLE taken_post (
        user_id INTEGER NOT NULL REFERENCES users,
        section TEXT NOT NULL,
        id INTEGER NOT NULL,
        PRIMARY KEY (user_id, section, id)
    );
    CREATE TABLE bonus_codes (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        code TEXT NOT NULL
    );
)";

/// One player's share of a section of the seed. An entry begins with its id, and is for everyone unless it names a
/// "user_id".
class Pigeonhole {
public:
    Pigeonhole(wire::Database& database, std::int64_t user, std::string_view section)
        : database(database), user(user), section(section) {
        for (Json entry : readSeed(section)) {
            if (entry.contains("user_id") && entry["user_id"].toInt64() != user) continue;
            entry.erase("user_id");
            entries.push_back(std::move(entry));
        }
    }

    static std::int64_t idOf(const Json& entry) { return entry.at(0).toInt64(); }

    bool isTaken(const Json& entry) {
        return database
            .queryRow("SELECT 1 FROM taken_post WHERE user_id = ? AND section = ? AND id = ?",
                      {user, section, idOf(entry)})
            .has_value();
    }

    bool holds(std::int64_t id) const { return std::ranges::count(entries, id, idOf) > 0; }

    /// True only once, and only for an entry of this player's.
    bool take(std::int64_t id) {
        return holds(id) &&
               database.execute("INSERT OR IGNORE INTO taken_post VALUES (?, ?, ?)", {user, section, id}) > 0;
    }

    std::vector<Json> entries;

private:
    wire::Database& database;
    std::int64_t user;
    std::string_view section;
};

struct MailRequest {
    std::int64_t mailId = 0;
    Pigeonhole mails;
    /// The removal's claim is in here too.
    Json data;
};

/// The mail service's requests are unsigned and their paths fixed, so the player proves himself in the body, with the
/// API secret that a signed form carries in its path. A request without it, or with another's, is refused.
MailRequest readMailRequest(Call& call) {
    const Json data = Json::parse(call.json().at("data").asString());
    const Json* apiSecret = data.find("api_secret");
    call.identify(data.at("user_id").text(), apiSecret && apiSecret->isString() ? apiSecret->asString() : "");
    return {data.at("mail_id").toInt64(), Pigeonhole(call.database, call.userId(), "mails"), data};
}

Json mailOutcome(bool succeeded) {
    return Json::object({{"error_code", succeeded ? 0 : 1}});
}

Answer listMails(Call& call) {
    MailRequest request = readMailRequest(call);
    Json newer = Json::array();
    for (const Json& mail : request.mails.entries) {
        if (Pigeonhole::idOf(mail) > request.mailId && !request.mails.isTaken(mail)) newer.push(mail);
    }
    return Json::object({{"error_code", 0}, {"data", newer}});
}

/// A mail of this player's is taken by the first claim on it, which hears that it is done as often as it asks.
Answer removeMail(Call& call) {
    MailRequest request = readMailRequest(call);
    const Claim claim{.kind = "mail", .thing = request.mailId, .id = claimIdOf(request.data.at("claim_id").text())};
    const auto take = [&request]() -> std::optional<Answer> {
        if (!request.mails.take(request.mailId)) return std::nullopt;
        return mailOutcome(true);
    };
    return answerClaim(call, claim, take, mailOutcome(false));
}

Answer listGifts(Call& call) {
    Pigeonhole gifts(call.database, call.userId(), "gifts");
    Json rewards = Json::array();
    for (Json gift : gifts.entries) {
        gift.set("collected", gifts.isTaken(gift) ? "1" : "0");
        rewards.push(std::move(gift));
    }
    return Json::object({{"status", "success"}, {"rewards", rewards}});
}

Answer collectGift(Call& call) {
    const std::int64_t gift = call.integer(0);
    const Claim claim{.kind = "gift", .thing = gift, .id = claimIdOf(call.value(1))};
    const auto take = [&call, gift]() -> std::optional<Answer> {
        if (!Pigeonhole(call.database, call.userId(), "gifts").take(gift)) return std::nullopt;
        return Answer::withStatus("success");
    };
    return answerClaim(call, claim, take, Answer::withStatus("failed"));
}

/// A code that players pass on to one another by hand: letters and digits without look-alikes, led by a letter so
/// that the game never takes it for an amount written in full.
std::string freshBonusCode() {
    constexpr std::string_view letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    constexpr std::string_view lettersAndDigits = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const std::string bytes = wire::randomBytes(bonusCodeLength);
    std::string code;
    for (const char byte : bytes) {
        const std::string_view from = code.empty() ? letters : lettersAndDigits;
        code += from[static_cast<unsigned char>(byte) % from.size()];
    }
    return code;
}

Answer tellBonusCode(Call& call) {
    const std::string fresh = freshBonusCode();
    call.database.execute("INSERT OR IGNORE INTO bonus_codes VALUES (?, ?)", {call.userId(), fresh});
    const auto code = call.database.queryRow("SELECT code FROM bonus_codes WHERE user_id = ?", {call.userId()});
    return Json::object({{"code", code->at(0).text()}});
}

Json moneyOwed(std::int64_t money) {
    return Json::object({{"money", money}});
}

/// Each claim takes the money owed at its time, which may be none.
Answer payBonus(Call& call) {
    const Claim claim{.kind = "bonus", .id = claimIdOf(call.value(0))};
    const auto take = [&call]() -> std::optional<Answer> {
        Pigeonhole bonuses(call.database, call.userId(), "bonuses");
        std::int64_t owed = 0;
        for (const Json& bonus : bonuses.entries) {
            if (bonuses.take(Pigeonhole::idOf(bonus))) owed += bonus.at("money").toInt();
        }
        return moneyOwed(owed);
    };
    return answerClaim(call, claim, take, moneyOwed(0));
}

Answer tellNews(Call& call) {
    const Json news = readSeed("news");
    Json message = news.contains(call.value(0)) ? news[call.value(0)] : news["English"];
    if (!message.isObject()) return Answer::withStatus("failed");
    message.set("status", "success");
    return message;
}

const AddTopic post({
    .name = "post",
    .needs = {"accounts", "claims"},
    .migrations = {tables},
    .forms =
        {
            {"free_gift", listGifts},
            {"collect_free_gift", collectGift},
            {"bonusCode", tellBonusCode},
            {"bonusCheck", payBonus},
            {"get_newsfeed", tellNews},
        },
    .routes =
        {
            {"/getMailForCorvadoPublish/", listMails, Method::Post},
            {"/removeMailForCorvadoPublish/", removeMail, Method::Post},
        },
});

} // namespace

} // namespace server
