/*
 * Stores texts in memory or under numbered preference keys and drains them with a single
 * coroutine. In a persisted queue StartIdx marks the oldest text and Idx the next free number.
 * EnqueueText adds at the end; SendToServer repeats Oldest, Deliver and RemoveOldest until nothing
 * is left or too many deliveries in a row have failed.
 */
#include "sdk/analytics/remote_message_queue.h"

#include <set>

#include "engine/core/text.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr float SecondsBetweenDeliveries = 0.2f;
constexpr float SecondsBeforeRetry = 1;
constexpr std::string_view StartIdx = "StartIdx";
constexpr std::string_view Idx = "Idx";

// Ids have to be unique because they are part of the preference keys; two persisted queues with
// one id would mix their texts.
std::set<std::string>& IdsInUse() {
    static std::set<std::string> ids;
    return ids;
}

// An index that a damaged save put at either end of the range starts over.
int StoredIndex(const std::string& key) {
    // The limit lies well below the largest int, which leaves room for the additions made to an
    // index later.
    constexpr int Implausible = 1'000'000'000;
    const int index = Prefs::GetInt(key);
    return index < 0 || index > Implausible ? 0 : index;
}

}  // namespace

MessageQueueBase::MessageQueueBase(std::string id, int minLevel, bool isPersisted)
    : MinLevel(minLevel), _id(std::move(id)), _isPersisted(isPersisted) {
    if (!IdsInUse().insert(_id).second) {
        throw std::invalid_argument("[RemoteMessageQueue] Id '" + _id + "' is already in use!");
    }
}

MessageQueueBase::~MessageQueueBase() {
    IdsInUse().erase(_id);
}

std::string MessageQueueBase::Key(std::string_view suffix) const {
    // Number 7 of the queue "[Analytics]" is stored under "MQ.[Analytics].7".
    return fmt::format("MQ.{}.{}", _id, suffix);
}

void MessageQueueBase::EnqueueText(std::string text, int level) {
    if (level < MinLevel) {
        if (_enableDebugging) DevLog::Log("{} Message ignored: ({}/{}) {}", _id, level, MinLevel, ForLog(text));
        return;
    }
    if (_isPersisted) {
        // Starts at the larger index and then steps over occupied keys, so a stored text is not
        // overwritten even when the indices disagree. With StartIdx 5, Idx 3 and key 5 taken, the
        // text goes to 6 and Idx becomes 7.
        int index = std::max(StoredIndex(Key(Idx)), StoredIndex(Key(StartIdx)));
        while (Prefs::Has(Key(index))) ++index;
        Prefs::SetString(Key(index), text);
        Prefs::SetInt(Key(Idx), index + 1);
    } else {
        _messages.push_back(std::move(text));
    }
    // Wakes a sender that ended because the queue was empty. Before the first StartSending, texts
    // only collect.
    if (_shouldSend) StartSending();
}

void MessageQueueBase::Forget() {
    _messages.clear();
    _errCount = 0;
    _shouldSend = _isSendingToServer = _enableDebugging = false;
}

void MessageQueueBase::StartSending() {
    _shouldSend = true;
    // A second loop would read the same oldest text and deliver it twice. The error limit lets 20
    // failures in a row pass; the 21st ends sending.
    if (!_isSendingToServer && _errCount <= MaxAllowedErrorCount) StartDetached(SendToServer());
}

std::optional<int> MessageQueueBase::FirstStoredFrom(int start) const {
    if (Prefs::Has(Key(start))) return start;
    const std::string prefix = Key("");
    std::optional<int> first;
    // The keys are sorted as text, where "10" comes before "9", so the scan covers the whole
    // prefix and keeps the smallest number.
    for (auto entry = Prefs::All().lower_bound(prefix); entry != Prefs::All().end() && entry->first.starts_with(prefix);
         ++entry) {
        const std::optional<int> index = ParseInt(entry->first.substr(prefix.size()));
        // Building the key again rejects other spellings: "007" parses as 7, but its key differs
        // from Key(7).
        if (index && *index >= start && Key(*index) == entry->first) first = std::min(*index, first.value_or(*index));
    }
    return first;
}

std::optional<std::string> MessageQueueBase::Oldest() {
    if (!_isPersisted) return _messages.empty() ? std::nullopt : std::optional(_messages.front());
    const std::optional<int> index = FirstStoredFrom(StoredIndex(Key(StartIdx)));
    // Moves StartIdx over any gap to the text about to be sent, because RemoveOldest deletes
    // whatever StartIdx names. When nothing is left, both indices return to 0.
    Prefs::SetInt(Key(StartIdx), index.value_or(0));
    if (index) return Prefs::GetString(Key(*index));
    Prefs::SetInt(Key(Idx), 0);
    return std::nullopt;
}

void MessageQueueBase::RemoveOldest() {
    if (!_isPersisted) return _messages.pop_front();
    Prefs::Delete(Key(Prefs::GetInt(Key(StartIdx))));
    Prefs::AddInt(Key(StartIdx), 1);
}

Routine<> MessageQueueBase::SendToServer() {
    _isSendingToServer = true;
    while (_errCount <= MaxAllowedErrorCount) {
        const std::optional<std::string> text = Oldest();
        if (!text) break;
        if (_enableDebugging && !_isPersisted) DevLog::Log("{} Send to server: {}", _id, ForLog(*text));
        try {
            Routine<> delivery = Deliver(*text);
            co_await delivery;
            _errCount = 0;
            // Reached only if Deliver did not throw; after a failure the text stays first and is
            // tried again.
            RemoveOldest();
        } catch (const std::exception& failure) {
            ++_errCount;
            DevLog::Error("i[RemoteMessageQueue] {} Failed to send: {}", _id, failure.what());
        }
        // The wait stands outside the handler because C++ does not allow co_await inside a catch
        // block.
        co_await Seconds(_errCount == 0 ? SecondsBetweenDeliveries : SecondsBeforeRetry);
    }
    _isSendingToServer = false;
}

}  // namespace tolltown
