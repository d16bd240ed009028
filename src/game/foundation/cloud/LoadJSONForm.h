#pragma once

#include "game/foundation/cloud/CloudSave.h"
#include "game/foundation/online/FormBase.h"

namespace game {

/// Downloads an account's cloud save.
class LoadJSONForm : public FormBase {
public:
    LoadJSONForm() : FormBase("loadJSON") {}

    engine::RoutineHandle Request(const std::string& userId, const std::string& apiSecret) {
        download = {};
        return sendGet(path(userId, apiSecret));
    }

    /// After a failure of any kind, a save with no game in it.
    const CloudSave& result() const { return download; }

private:
    void parseResult(const std::string& text) override { download = CloudSave(text); }

    CloudSave download;
};

} // namespace game
