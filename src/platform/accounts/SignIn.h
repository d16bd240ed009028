#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Answers;
class Folder;

struct LocalUser {
    std::string id;
    std::string name;
};

/// The sign-in with the device's game services. The user's id is made at random once for each data folder and kept in
/// its settings.json as "signInId"; copy it to another folder to be the same player there. With the setting
/// "signInSucceeds" false, every attempt fails.
class SignIn {
public:
    SignIn(Answers& answers, Folder& folder) : answers(answers), folder(folder) {}

    void authenticate(std::function<void(bool succeeded)> onDone);
    /// Set from the answer of a successful attempt on.
    const std::optional<LocalUser>& user() const { return signedIn; }

private:
    std::optional<std::string> lastingId();

    Answers& answers;
    Folder& folder;
    std::optional<LocalUser> signedIn;
};

SignIn& signIn();

} // namespace platform
