/*
 * Fetches the latest news message and shows it in a panel that has two layouts. The panel asks
 * when it starts and again on reload, and the shared request object keeps a reference to the panel
 * that asked last. The answer is turned into a plain Newsfeed and handed to that panel, or the
 * panel's error view is shown instead. While waiting, the panel shows a refresh icon, which both
 * outcomes switch off.
 */
#include "game/social/news/Newsfeed.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "game/foundation/Foundation.h"
#include "game/ui/settings/Links.h"
#include "platform/desktop/Device.h"

#include <fmt/format.h>

namespace game {

namespace {

using engine::Json;

// A value that isn't an array gives no texts, so an answer with neither key point list yields two
// equal, empty ones and no error.
std::vector<std::string> textsOf(const Json& array) {
    std::vector<std::string> texts;
    if (!array.isArray()) return texts;
    for (const Json& text : array)
        texts.push_back(text.text());
    return texts;
}

Newsfeed readNewsfeed(const Json& answer) {
    return {.panelDesignIndex = answer.at("panelDesignIndex").toInt(),
            .header = answer["newsHeader"].text(),
            .introPersonName = answer["introPersonName"].text(),
            .introIconIndex = answer.at("introIcon").toInt(),
            .introText = answer["introText"].text(),
            .keypoints = Newsfeed::createNewsFeedKeypoints(textsOf(answer["keyPointHeaders"]),
                                                           textsOf(answer["keyPointContent"])),
            .timestamp = answer.at("messageTimestamp").toDouble()};
}

/// The picture of that index, or the first for one that the list lacks.
std::string pictureOf(const std::vector<std::string>& pictures, int index) {
    // Has to come first: for an empty list the fallback to index 0 would make at() throw. With
    // three pictures, 2 gives the last, and 3 or -1 the first.
    if (pictures.empty()) return "";
    const bool isKnown = index >= 0 && index < static_cast<int>(pictures.size());
    return pictures.at(isKnown ? static_cast<std::size_t>(index) : 0);
}

} // namespace

std::vector<NewsfeedKeypoint> Newsfeed::createNewsFeedKeypoints(const std::vector<std::string>& headers,
                                                                const std::vector<std::string>& contents) {
    // The loop below indexes both lists by the headers' length, so unequal ones would run past the
    // end or drop contents.
    if (headers.size() != contents.size()) {
        VexLogger::Error(
            fmt::format("createNewsFeedKeypoints has unequal lengths, headers.length = {} and boddy.lenght = {}",
                        headers.size(), contents.size()));
        return {};
    }
    std::vector<NewsfeedKeypoint> keypoints;
    for (std::size_t index = 0; index < headers.size(); ++index)
        keypoints.push_back({headers[index], contents[index]});
    return keypoints;
}

std::string Newsfeed::longDate(double unixSeconds, Language language) {
    const engine::DateTime day = engine::DateTime::fromUnixSeconds(unixSeconds).toLocal();
    const Locale::Texts& texts = Locale::textsOf(language);
    // A text that the language lacks shows as its key, such as "NewsMonth4", rather than as a gap.
    const auto text = [&texts](const std::string& key) {
        const auto entry = texts.find(key);
        return entry == texts.end() ? key : entry->second;
    };
    const std::string weekday = text(fmt::format("NewsWeekday{}", static_cast<int>(day.dayOfWeek())));
    const std::string month = text(fmt::format("NewsMonth{}", day.month()));
    // The arguments keep this order for each language; the "NewsDate" text decides where they
    // stand.
    return engine::formatText(text("NewsDate"), weekday, day.day(), month, day.year());
}

// A second request replaces the panel, so an answer goes to the one that asked last.
void NewsfeedRequest::requestNewsfeed(PanelControllerNewsfeed& panel) {
    hasResult = false;
    panelControllerNewsfeed = panel;
    sendGet(accountPath(platform::device().language));
}

void NewsfeedRequest::parseResult(const std::string& text) {
    const Json answer = Json::parse(text);
    hasResult = true;
    // The panel may have been destroyed while the request ran; the request then still counts as
    // done, with nothing to show.
    if (!panelControllerNewsfeed) return;
    if (answer["status"].text() != "success") {
        panelControllerNewsfeed->activateErrorPanel();
        return;
    }
    panelControllerNewsfeed->fillNewsfeed(readNewsfeed(answer));
}

void NewsfeedRequest::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    hasResult = true;
    if (panelControllerNewsfeed) panelControllerNewsfeed->activateErrorPanel();
}

ENGINE_COMPONENT(PanelControllerNewsfeed);

void PanelControllerNewsfeed::describe(engine::Binding<PanelControllerNewsfeed>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(gameKeypointTemplate, discordKeypointTemplate, donIcons, discordIcons, onReloadButtonClicked,
                openDiscord);
}

void PanelControllerNewsfeed::start() {
    // Opening the panel takes the server's number of messages as seen. The two are only compared
    // for being different, so the saved number can also go down.
    if (GameManager::numberOfNewsfeedMessageServer != GameManager::numberOfNewsfeedMessageSaved) {
        GameManager::numberOfNewsfeedMessageSaved = GameManager::numberOfNewsfeedMessageServer;
        GameManager::setNewsFeedAnimationObjectsState(GameManager::numberOfNewsfeedMessageServer);
    }
    onTap(this, "BasePanel/ReloadButton", &PanelControllerNewsfeed::onReloadButtonClicked);
    onTap(this, "BasePanel/DiscordFeedPanel/DiscordLinkPanel/LinkButton", &PanelControllerNewsfeed::openDiscord);
    NewsfeedRequest::GetInstance().requestNewsfeed(*this);
    child("BasePanel/RefreshAnimation/RefreshIcon").setActive(true);
    // Sources on inactive objects are included, so that one activated later is muted too. The
    // setting is read once, as the panel starts.
    for (const engine::Ref<engine::AudioSource>& source :
         child("PanelAudio").findAllInChildren<engine::AudioSource>(engine::Inactive::Include))
        source->setMuted(!GameManager::soundOn);
}

// The layout's content keeps its first amountOfBaseChildsInScrollViewContent children; those
// behind them are rows of an earlier message and are destroyed from the back, so that indexes
// still to come don't shift. With 5 children, 4 and 3 go, and 0 to 2 stay.
void PanelControllerNewsfeed::fillNewsfeed(const Newsfeed& newsfeed) {
    const bool isGame = newsfeed.panelDesignIndex != 0;
    const engine::Object& design = child(isGame ? "BasePanel/GameFeedPanel" : "BasePanel/DiscordFeedPanel");
    engine::Object& content =
        design.child(isGame ? "GameScrollView/Viewport/Content" : "DiscordScrollView/Viewport/Content");
    const engine::Object& message = content.child(isGame ? "DonMessagePanel" : "PersonalMessagePanel");

    // Filled anew every time, so that a message without key points, or a reload, always shows the latest.
    for (int index = content.childCount() - 1; index >= amountOfBaseChildsInScrollViewContent; --index)
        content.child(index).destroy();
    content.get<engine::Text>("DatePanel/DateText")
        .setText(Newsfeed::longDate(newsfeed.timestamp, Locale::MachineLanguage()));
    content.get<engine::Text>("HeadlinePanel/HeadlineText").setText(newsfeed.header);
    message.get<engine::Text>("NameText").setText(newsfeed.introPersonName);
    message.get<engine::Text>("ContentText").setText(newsfeed.introText);
    // The image's name and the picture list must both follow the layout, as each layout has its
    // own.
    message.get<engine::Image>(isGame ? "DonImage" : "PlayerProfile")
        .setSprite(pictureOf(isGame ? donIcons : discordIcons, newsfeed.introIconIndex));
    // Rows have to land behind the base children, since the next filling takes whatever stands
    // there for old rows.
    for (const NewsfeedKeypoint& keypoint : newsfeed.keypoints) {
        const engine::Object& row =
            engine::instantiate(isGame ? gameKeypointTemplate : discordKeypointTemplate, content);
        row.get<engine::Text>("HeadlineText").setText(keypoint.header);
        row.get<engine::Text>("ContentText").setText(keypoint.content);
    }

    // The layout is switched on only once it is filled, and the other one is switched off with it.
    child("BasePanel/RefreshAnimation/RefreshIcon").setActive(false);
    child("BasePanel/DiscordFeedPanel").setActive(!isGame);
    child("BasePanel/GameFeedPanel").setActive(isGame);
}

void PanelControllerNewsfeed::activateErrorPanel() {
    child("BasePanel/RefreshAnimation/RefreshIcon").setActive(false);
    child("BasePanel/RefreshErrorPanel").setActive(true);
}

// Clears whatever the last attempt left on show before asking again. The error view has to be
// hidden here, since fillNewsfeed doesn't do it.
void PanelControllerNewsfeed::onReloadButtonClicked() {
    child("BasePanel/RefreshErrorPanel").setActive(false);
    child("BasePanel/GameFeedPanel").setActive(false);
    child("BasePanel/DiscordFeedPanel").setActive(false);
    child("BasePanel/RefreshAnimation/RefreshIcon").setActive(true);
    NewsfeedRequest::GetInstance().requestNewsfeed(*this);
}

void PanelControllerNewsfeed::openDiscord() {
    links::open(links::community);
}

} // namespace game
