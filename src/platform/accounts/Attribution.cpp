/*
 * Answers the game's question about the install's origin from a held text, and appends its events
 * to a local log. Conversion answers go through `answers`, so the receiver hears them later and
 * not inside the call. Events are written at once, and sentEvents() reads the same file back.
 */
#include "platform/accounts/Attribution.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/WallClock.h"
#include "platform/Answers.h"

#include <fstream>

namespace platform {

Attribution::Attribution(Answers& answers, std::filesystem::path file) : answers(answers), file(std::move(file)) {
    // With an error code the removal does not throw, so a file that cannot be deleted does not
    // stop the start-up.
    std::error_code ignored;
    std::filesystem::remove(this->file, ignored);
}

void Attribution::start(Receiver newReceiver) {
    // Stored before the request below, which posts the receiver's functions.
    receiver = std::move(newReceiver);
    started = true;
    requestConversionData();
}

void Attribution::requestConversionData() {
    if (conversionData) {
        answers.post(receiver.onConversionData, *conversionData);
    } else {
        answers.post(receiver.onConversionFailure, std::string("No conversion data"));
    }
}

void Attribution::sendEvent(std::string_view name, const Values& values) {
    engine::Json members = engine::Json::object();
    for (const auto& [key, value] : values)
        members.set(key, value);

    const engine::Json line =
        engine::Json::object({{"time", engine::WallClock::utcNow().toIso()}, {"event", name}, {"values", members}});
    // The temporary stream closes at the end of the statement, so the line has left its buffer
    // before sentEvents() can read the file.
    std::ofstream(file, std::ios::app) << line.dump() << '\n';
}

void Attribution::reportPurchase(std::string_view price, std::string_view currency, const Values& values) {
    Values all = {{"price", std::string(price)}, {"currency", std::string(currency)}};
    all.insert(all.end(), values.begin(), values.end());
    sendEvent("purchase", all);
}

std::vector<Attribution::Event> Attribution::sentEvents() const {
    std::vector<Event> events;
    std::ifstream stream(file);
    for (std::string text; std::getline(stream, text);) {
        const engine::Json line = engine::Json::parse(text);
        const engine::Json& members = line["values"];
        Event& event = events.emplace_back(Event{line["event"].text()});
        for (std::size_t position = 0; position < members.size(); ++position) {
            event.values.emplace_back(members.keyAt(position), members.at(position).text());
        }
    }
    return events;
}

} // namespace platform
