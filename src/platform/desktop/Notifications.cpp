/*
 * Keeps reminders in a file and shows each as a desktop notice when its time comes while the game
 * runs. deliverDue() marks and saves those that are due, and returns them. update() shows what it
 * returns; the constructor and takeClock() drop the result, so reminders that came due before then
 * are marked as delivered without a notice. Delivered entries stay in the list, which lets
 * status() still report them.
 */
#include "platform/desktop/Notifications.h"

#include "engine/base/Record.h"
#include "engine/base/WallClock.h"
#include "platform/desktop/Desktop.h"
#include "platform/files/Folder.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view fileName = "notifications.json";

} // namespace

template <class Fields>
void Notifications::Entry::savedFields(Fields& field) {
    // The ticks are fetched before the field calls and put back after them, so one function serves
    // both saving and loading. The kind is not stored: each time comes back as UTC.
    std::int64_t fireTicks = notification.fireTime.ticks();
    field("id", notification.id);
    field("channel", notification.channel);
    field("title", notification.title);
    field("text", notification.text);
    field("fireTicks", fireTicks);
    field("data", notification.data);
    field("delivered", delivered);
    notification.fireTime = engine::DateTime(fireTicks, engine::DateTime::Kind::Utc);
}

Notifications::Notifications(Folder& folder, Desktop& desktop)
    : folder(folder), desktop(desktop), now(&engine::WallClock::utcNow) {
    folder.loadJson(fileName,
                    [this](const engine::Json& json) { entries = engine::fromJson<std::vector<Entry>>(json); });
    deliverDue();
}

void Notifications::takeClock(Clock clock) {
    now = std::move(clock);
    deliverDue();
}

void Notifications::schedule(Notification notification) {
    // An id stands for one reminder at most, so a new one replaces the old, even a delivered one.
    std::erase_if(entries, [&](const Entry& entry) { return entry.notification.id == notification.id; });
    // Stored ticks are read back as UTC, so a local time must be converted first.
    if (notification.fireTime.kind() == engine::DateTime::Kind::Local) {
        notification.fireTime = notification.fireTime.toUtc();
    }
    entries.push_back({std::move(notification)});
    save();
}

void Notifications::cancel(int id) {
    if (std::erase_if(entries, [id](const Entry& entry) { return entry.notification.id == id; }) > 0) save();
}

NotificationStatus Notifications::status(int id) const {
    const Entry* entry = entryOf(id);
    if (!entry) return NotificationStatus::Unknown;
    return entry->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

std::optional<Notification> Notifications::find(int id) const {
    if (const Entry* entry = entryOf(id)) return entry->notification;
    return std::nullopt;
}

void Notifications::update() {
    for (const Notification& due : deliverDue())
        desktop.showNotice(due.title, due.text);
}

const Notifications::Entry* Notifications::entryOf(int id) const {
    const auto entry = std::ranges::find(entries, id, [](const Entry& each) { return each.notification.id; });
    // Points into `entries`, so it holds only until the list changes.
    return entry == entries.end() ? nullptr : &*entry;
}

std::vector<Notification> Notifications::deliverDue() {
    std::vector<Notification> due;
    // The clock is asked only when a reminder waits: the game's clock writes down what it reads, and a run without
    // reminders, such as a simulator's, leaves the files as they were.
    if (std::ranges::all_of(entries, &Entry::delivered)) return due;
    const engine::DateTime moment = now();
    for (Entry& entry : entries) {
        if (entry.delivered || entry.notification.fireTime > moment) continue;
        entry.delivered = true;
        due.push_back(entry.notification);
    }
    if (!due.empty()) save();
    return due;
}

void Notifications::save() {
    folder.saveJson(fileName, engine::toJson(entries));
}

} // namespace platform
