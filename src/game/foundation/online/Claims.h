#pragma once

#include "engine/base/Json.h"
#include "engine/base/Record.h"
#include "engine/base/State.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One thing that the server hands out or does, as the game has asked for it: a mail, a gift, the money for a bonus
/// code, a racketeering's rewards or a family founded for its price. The game names the claim by an id of its own,
/// which the request carries, so that asking again after a lost answer is the same claim: the server answers it as it
/// did the first time.
struct PendingClaim {
    std::string id;
    /// "mail", "gift", "bonus", "racketeering" or "founding".
    std::string kind;
    /// The mail's, gift's or racketeering's id; 0 for a bonus check, which takes whatever is owed, and for a founding.
    std::int64_t thing = 0;
    /// What the answer pays, as the kind's client wrote it down; a bonus check learns it from the answer. For a kind
    /// that spends before it asks, also what it spent and what it sends.
    engine::Json pays;

    SAVED_FIELDS(id, kind, thing, pays)
};

/// What became of a claim that was sent.
enum class ClaimOutcome {
    Paid,
    /// The thing went to another claim, such as another game's on the same account, or is none to take.
    Refused,
    /// No answer came, or none that could be read: the claim stays pending.
    NotHeard,
};

/// How a kind of claim is paid and sent again. Its source file says once:
///
///     const AddClaimKind giftClaims({.name = "gift", .pay = &payGift, .resend = &CollectGiftRequest::resend});
struct ClaimKind {
    std::string_view name;
    /// Grants what the claim pays and saves it; `answer` is what the server said.
    void (*pay)(const PendingClaim& claim, const engine::Json& answer) = nullptr;
    /// Sends the claim again, whatever screen is open; none for a kind that its own screen sends again.
    void (*resend)(const PendingClaim& claim) = nullptr;
    /// Gives back what the game spent as it opened the claim and saves it, for a refusal; none for a kind that spends
    /// nothing before its answer.
    void (*giveBack)(const PendingClaim& claim) = nullptr;
};

/// The claims that have been sent and not yet answered. Each is written into the save before it is sent, and goes
/// with the payment of its answer, so that a claim pays once however often it is sent: again with the next list of
/// its kind, or when the game next finds the server. What the game spends before a claim's answer is written in one
/// batch with the claim, and is kept with the answer or given back with the refusal.
class Claims {
public:
    /// The claim on that thing that is still pending, else a new one. Nothing if the save would not take it: then it
    /// must not be sent, for its answer could not be paid once.
    static std::optional<PendingClaim> open(std::string_view kind, std::int64_t thing, const engine::Json& pays = {});
    /// A new claim of a kind whose every claim asks for something of its own, as each founding of a family does.
    /// Inside a batch it takes along what the batch holds so far, such as the price that the claim was paid with.
    static std::optional<PendingClaim> openAnother(std::string_view kind, const engine::Json& pays);
    static std::vector<PendingClaim> pendingOf(std::string_view kind);

    /// The claim's answer has come: it is paid by its kind if it was still pending, and is pending no more. Tells
    /// whether it paid now; a second answer to the same claim pays nothing.
    static bool answered(const std::string& id, const engine::Json& answer = {});
    /// The claim ends without a payment, and gives back what its kind spent before the answer. Tells whether it was
    /// still pending.
    static bool refused(const std::string& id);

    /// Sends the kind's pending claims again, for the server is there.
    static void resendOf(std::string_view kind);
    /// The server is there, as the game starts: every pending claim is sent again once the saves that it pays into
    /// stand, at once in a business and else as the next one loads. On the loading screen a payment would be saved
    /// nowhere, and the business's save, as it loads, would write over it.
    static void serverFound();
    /// A business has loaded its saves.
    static void savesStand();

    static void addKind(const ClaimKind& kind);

private:
    struct Record {
        std::vector<PendingClaim> claims;
        SAVED_FIELDS(claims)
    };

    static Record& record();
    static std::optional<PendingClaim> take(const std::string& id);
    static std::optional<PendingClaim> add(std::string_view kind, std::int64_t thing, const engine::Json& pays);
    static const ClaimKind* kindNamed(std::string_view name);
    static void resendAll();

    static inline auto& loaded = engine::state<std::optional<Record>>();
    /// The server was found in this run, and the claims were not sent again since.
    static inline bool& isResendDue = engine::state(false);
};

struct AddClaimKind {
    explicit AddClaimKind(const ClaimKind& kind) { Claims::addKind(kind); }
};

} // namespace game
