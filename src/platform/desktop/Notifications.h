#pragma once

#include "engine/base/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Desktop;
class Folder;

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    engine::DateTime fireTime;
    /// Handed back when the game is opened from this notification.
    std::string data;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// Reminders, kept in notifications.json. One that falls due while the game runs is shown by the desktop; one that fell
/// due while it was closed counts as delivered, since the player is back already.
class Notifications {
public:
    using Clock = std::function<engine::DateTime()>;

    Notifications(Folder& folder, Desktop& desktop);

    /// The clock that the reminders are set by, which says when one is due; the machine's until the game gives its own.
    /// What is due by it already fell due while the game was closed.
    void takeClock(Clock clock);

    /// Replaces any notification of the same id.
    void schedule(Notification notification);
    void cancel(int id);
    NotificationStatus status(int id) const;
    std::optional<Notification> find(int id) const;

    /// The notification that the game was opened from. The desktop never opens it so; a test can, with `open`.
    const std::optional<Notification>& lastOpened() const { return opened; }
    void open(int id) { opened = find(id); }

    void update();

private:
    struct Entry {
        Notification notification;
        bool delivered = false;

        template <class Fields>
        void savedFields(Fields& field);
    };

    const Entry* entryOf(int id) const;
    std::vector<Notification> deliverDue();
    void save();

    Folder& folder;
    Desktop& desktop;
    Clock now;
    std::vector<Entry> entries;
    std::optional<Notification> opened;
};

Notifications& notifications();

} // namespace platform
