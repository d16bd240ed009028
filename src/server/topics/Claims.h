#pragma once

#include "server/Call.h"

#include <functional>
#include <optional>
#include <string>

namespace server {

/// A claim on something that the server hands out. The game names each claim by an id of its own and sends it until it
/// hears the answer, so that an answer lost on the way costs nothing: the first answer is kept with the taking, and a
/// repeat of the claim hears it again, reward and all.
struct Claim {
    std::string_view kind;
    /// What is taken: a mail's, a gift's or a racketeering's id. None where each claim takes whatever is owed then.
    std::optional<std::int64_t> thing;
    std::string id;
};

/// The id that a form's value names, which a game makes up: refused as a bad request unless it could be one.
std::string claimIdOf(std::string_view text);

/// The answer to the player's claim: the one kept from its first time, or else what `take` answers, which is kept. It
/// is `refused` when `take` takes nothing, and for an id that is already the player's claim on something else; a
/// refusal is not kept, so that the same claim may take later what it could not take before.
Answer answerClaim(Call& call, const Claim& claim, const std::function<std::optional<Answer>()>& take,
                   const Answer& refused);

} // namespace server
