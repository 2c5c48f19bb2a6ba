#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "sdk/utilities.h"

namespace tolltown {

/// Delivers JSON texts one at a time, oldest first. A text leaves the queue only once it has been delivered, and a
/// persisted queue keeps its texts in the preferences across restarts. After too many failures in a row it stops
/// sending until the next launch.
class MessageQueueBase {
public:
    static constexpr int MaxAllowedErrorCount = 20;

    int MinLevel;  ///< Records below it are dropped.

    /// Throws std::invalid_argument when another queue has the id.
    MessageQueueBase(std::string id, int minLevel, bool isPersisted);
    virtual ~MessageQueueBase();

    void StartSending();
    void Forget();  ///< Stops sending and drops what is in memory, as the end of the process does.
    void EnableDebugging() { _enableDebugging = true; }
    void DisableDebugging() { _enableDebugging = false; }

protected:
    void EnqueueText(std::string text, int level);

    /// Throws when the delivery failed and should be tried again.
    virtual Routine<> Deliver(std::string text) = 0;

private:
    Routine<> SendToServer();
    std::optional<std::string> Oldest();
    void RemoveOldest();
    std::optional<int> FirstStoredFrom(int start) const;
    std::string Key(std::string_view suffix) const;
    std::string Key(int index) const { return Key(std::to_string(index)); }

    std::string _id;
    bool _isPersisted;
    std::deque<std::string> _messages;
    int _errCount = 0;
    bool _shouldSend = false;
    bool _isSendingToServer = false;
    bool _enableDebugging = false;
};

/// The queue for one type of record. A stored text that is no such record is skipped.
template <Record T>
class RemoteMessageQueue : public MessageQueueBase {
public:
    using Sender = std::function<Routine<>(T)>;

    RemoteMessageQueue(std::string id, Sender send, int minLevel, bool isPersisted)
        : MessageQueueBase(std::move(id), minLevel, isPersisted), _send(std::move(send)) {}

    void Enqueue(const T& record, int level) { EnqueueText(JsonExtension::Serialize(record), level); }

private:
    Routine<> Deliver(std::string text) override {
        const std::optional<T> record = ParseRecord<T>(text);
        if (!record) co_return DevLog::Warn("[RemoteMessageQueue] Skipping an unreadable record: {}", ForLog(text));
        Routine<> delivery = _send(*record);
        co_await delivery;
    }

    Sender _send;
};

}  // namespace tolltown
