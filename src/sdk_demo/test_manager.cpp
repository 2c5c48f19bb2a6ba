/*
 * Brings up the SDK for the demo and then tries its share-count and session calls, with the
 * outcomes going to the log. It also keeps the test panels in a map keyed by title: creating a
 * panel spawns a menu entry with the same title, and that title later comes back as the label that
 * switches panels. The start-up routine suspends until initialisation ends, so the calls that
 * follow it run on an initialised SDK.
 */
#include "sdk_demo/test_manager.h"

#include "engine/net/web_request.h"
#include "sdk/hrm.h"
#include "sdk/utilities.h"

namespace tolltown::Harrowmere::Demo {
namespace {

struct JsonTest {
    void Fields(auto&&) {}
};

void WatchSession(TestManager& manager) {
    // Registered before the check below, so that the handler is in place when a failed check
    // starts a new login.
    HRM::OnGetSessionKey(manager, [] {
        DevLog::Log("[TestManager] CheckSession login again finish, session : {}", Masked(HRM::SessionKey()));
    });
    HRM::CheckSession([] { DevLog::Log("[TestManager] CheckSession success :{}", Masked(HRM::SessionKey())); },
                      [] { CoroutineRunner::StartCoroutine(HRM::Login(true)); });
}

void FetchShareCount() {
    HRM::GetShareCount(
        [] {
            DevLog::Log("[TestManager] Got share count: daily={} lifetime={}", HRM::DailyShareCount(),
                        HRM::LifeTimeShareCount());
        },
        [] { DevLog::Log("[TestManager] Failed to get share count."); });
}

}  // namespace

Routine<> TestManager::StartUp() {
    DevLog::Log("[TestManager] RunInBackground: {}", TrueOrFalse(false));
    DevLog::Log("[TestManager] Initializing the SDK.");
    co_await HRM::InitAsync();
    HRM::OnEnterFromShare(this, [](const ShareQueryMap& query) {
        DevLog::Log("[TestManager] Enter from share event handler. query : {}", ToText(query));
    });
    DevLog::Log("[TestManager] The SDK is initialized.");
    HRM::OnHide(this, [] { DevLog::Log("[TestManager] Lifecycle OnHide"); });
    FetchShareCount();
    WatchSession(*this);
}

Panel& TestManager::CreateTest(const std::string& title) {
    // Checked before anything is spawned, so a duplicate title leaves neither a stray panel nor a
    // second menu entry.
    if (_tests.contains(title)) throw std::invalid_argument("two test panels are titled " + title);
    auto& panel = *TestContainer->Spawn(title, PanelPrefab).Get<Panel>();
    // Must come before AddTest, which reads the title back from this text to use as the map key
    // and the menu label.
    panel.TitleText->Set(title);
    AddTest(panel);
    return panel;
}

void TestManager::AddTest(Panel& panel) {
    const std::string& title = panel.TitleText->Get();
    panel.Owner().Hide();
    _tests.emplace(title, panel.Owner());
    MenuContainer->Spawn(title, MenuItemPrefab).Get<MenuItem>()->Setup(title);
}

void TestManager::ShowTest(const std::string& label) {
    // An unknown label makes `at` throw std::out_of_range here, while the current panel is still
    // untouched.
    const Ref<Object> next = _tests.at(label);
    // The exchange records the new panel and yields the previous one to hide. Hiding comes before
    // showing, so picking the panel that is already open leaves it visible.
    SetActive(std::exchange(_currentTest, next), false);
    next->Show();
}

void TestManager::TestJson() {
    const auto record =
        JsonExtension::Deserialize<JsonTest>(R"({"s":"hello world","n":123,"f":1.23,"o":{"hello":"world"}})");
    DevLog::Log("JSON: {}", JsonExtension::Serialize(record));
}

// Takes the address by value, so that the coroutine owns it while it is suspended between frames.
Routine<> TestManager::Request(std::string url) {
    WebRequest request("GET", url);
    while (!request.IsDone()) co_await NextFrame();
    const WebRequest::Answer& answer = request.Result();
    // A transport failure outranks the status. Without one, 399 still counts as Success and 400 is
    // the first ProtocolError.
    const char* kind = !answer.Failure.empty() ? "ConnectionError" : answer.Status >= 400 ? "ProtocolError" : "Success";
    DevLog::Log("[FUCK] {} {} {} {} {} {}", url, answer.Status, answer.Failure, kind, answer.Body.size(),
                ForLog(answer.Body));
}

}  // namespace tolltown::Harrowmere::Demo
