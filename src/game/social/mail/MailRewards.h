#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the kinds of reward in a mail give. Kinds are lower case, as the mail service writes them.
namespace MailRewards {

/// The address of the sprite that a mail row shows; that of boss money for a kind without its own.
std::string picture(std::string_view kind);

/// Grants one reward, and saves whatever it may have changed. Some kinds read a number from the mail's message: the
/// city of "cash", the id of "gear", the count of vouchers and power-ups; "capo" takes its name from the message and
/// its extra cards from `displayMessage`. An unknown kind grants nothing.
void grant(std::string_view kind, int amount, const std::string& message, const std::string& displayMessage);

/// "10mx100": how long a power-up lasts, and its factor.
std::string boostName(int seconds, std::string_view factor);
/// "10m Instant Cash", "2d Instant Bullets".
std::string voucherName(int seconds, std::string_view what);

} // namespace MailRewards

} // namespace game
