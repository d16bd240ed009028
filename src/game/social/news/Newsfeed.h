#pragma once

#include "game/foundation/online/FormBase.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/text/Locale.h"

namespace game {

struct NewsfeedKeypoint {
    std::string header;
    std::string content;
};

/// One message of the game's makers.
struct Newsfeed {
    /// 0 is a personal message with the community's link; any other, a message from the don.
    int panelDesignIndex = 0;
    std::string header;
    std::string introPersonName;
    int introIconIndex = 0;
    std::string introText;
    std::vector<NewsfeedKeypoint> keypoints;
    /// Unix seconds.
    double timestamp = 0;

    /// Key points from two lists of equal length; none, and an error logged, otherwise.
    static std::vector<NewsfeedKeypoint> createNewsFeedKeypoints(const std::vector<std::string>& headers,
                                                                 const std::vector<std::string>& contents);
    /// The day of a Unix time in the player's own time, written out in full as that language writes it:
    /// "Thursday, January 1, 2026", "Donnerstag, 1. Januar 2026".
    static std::string longDate(double unixSeconds, Language language);
};

class PanelControllerNewsfeed;

/// Fetches the latest message in the device's language.
class NewsfeedRequest : public FormBase {
public:
    static NewsfeedRequest& GetInstance() { return keptForm<NewsfeedRequest>(); }

    NewsfeedRequest() : FormBase("get_newsfeed") {}
    void requestNewsfeed(PanelControllerNewsfeed& panel);
    bool isRequestDone() const { return hasResult; }

private:
    void parseResult(const std::string& text) override;
    void parseHTTPError(const platform::HttpResponse& response) override;

    engine::Ref<PanelControllerNewsfeed> panelControllerNewsfeed;
    bool hasResult = true;
};

/// The news panel: the message in one of its two designs, with its key points.
class PanelControllerNewsfeed : public PanelControllerBase {
public:
    static void describe(engine::Binding<PanelControllerNewsfeed>& bind);

    void fillNewsfeed(const Newsfeed& newsfeed);
    void activateErrorPanel();
    void onReloadButtonClicked();
    void openDiscord();

private:
    static constexpr int amountOfBaseChildsInScrollViewContent = 3;

    void start() override;

    std::string gameKeypointTemplate = "social/NewsKeypoint";
    std::string discordKeypointTemplate = "social/NewsKeypoint";
    std::vector<std::string> donIcons;
    std::vector<std::string> discordIcons;
};

} // namespace game
