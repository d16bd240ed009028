#pragma once

#include "game/foundation/online/FormBase.h"

#include <string>

// The forms that make, find and link accounts. Where they take a `secret`, it is an API secret.

namespace game {

/// A form whose answer names an account, or none.
class AccountForm : public FormBase {
public:
    bool HasResult() const { return !foundId.empty() && !foundSecret.empty(); }
    /// Empty without a result, as is the next.
    const std::string& GetId() const { return foundId; }
    const std::string& GetSecret() const { return foundSecret; }

protected:
    using FormBase::FormBase;

    /// Forgets the last result.
    engine::RoutineHandle ask(std::string newParameters);
    void parseResult(const std::string& text) override;

private:
    std::string foundId;
    std::string foundSecret;
};

class CreateUserForm : public AccountForm {
public:
    CreateUserForm() : AccountForm("create_user") {}
    engine::RoutineHandle Request();
};

/// Looks for the account that is linked to a player's id with the game services.
class CheckPlatformSavedForm : public AccountForm {
public:
    CheckPlatformSavedForm() : AccountForm("check_platform_saved") {}
    engine::RoutineHandle Request(const std::string& userId, const std::string& secret, const std::string& platformId,
                                  const std::string& platformName);

private:
    void parseResult(const std::string& text) override;
};

/// Looks for the account that is linked to a player's id with a social network.
class CheckSocialNetworkForm : public AccountForm {
public:
    CheckSocialNetworkForm() : AccountForm("check_facebook_saved") {}
    engine::RoutineHandle Request(const std::string& userId, const std::string& secret, const std::string& networkId);
};

/// Links an account to a player's id with the game services.
class UserPlatformGameIdForm : public FormBase {
public:
    UserPlatformGameIdForm() : FormBase("add_user_platform_game_id") {}
    engine::RoutineHandle Request(const std::string& userId, const std::string& secret, const std::string& platformId,
                                  const std::string& platformName);

    /// False only after an answer without a status.
    bool HasResult() const { return hasStatus; }
    bool IsStatusOk() const;
    const std::string& StatusString() const { return status; }

private:
    void parseResult(const std::string& text) override;

    bool hasStatus = true;
    std::string status;
};

class UserExistsForm : public FormBase {
public:
    UserExistsForm() : FormBase("userExists") {}
    engine::RoutineHandle Request(const std::string& userId, const std::string& secret);

    bool hasResult() const { return answerAvailable() && !requestFailed(); }
    bool doesUserExist() const { return hasResult() && allowed; }

private:
    void parseResult(const std::string& text) override;

    bool allowed = false;
};

} // namespace game
