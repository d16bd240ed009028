#pragma once

#include <string>

namespace game {

/// The player's consent to advertising, as the settings panel asks for it. Errors are only logged.
namespace adConsent {

/// Forgets the earlier answer and asks again, if the law wants that.
void CheckUMP();
/// Shows the form whether or not it is due.
void LoadConsentForm();

} // namespace adConsent

} // namespace game
