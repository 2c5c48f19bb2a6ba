/*
 * Runs the feedback form from the button's click to the service's answer. Feedback makes the text
 * page a frame after it is opened and remembers a type chosen meanwhile. The page fills its fields
 * from the HRM keyboard and posts them as JSON, one request at a time. Success closes the form
 * through the submit callback; a failure leaves it open for another try.
 */
#include "sdk/panels/feedback.h"

#include <array>

#include "engine/scene/scene.h"
#include "sdk/hrm.h"
#include "sdk/web/endpoints.h"
#include "sdk/web/http.h"

namespace tolltown::Harrowmere {

std::string FeedbackContent::FeedbackUri() {
    return Endpoints::ServiceHost() + "/game/misc/api/feedback";
}

void FeedbackContent::OnCreate() {
    HRM::OnKeyboardComplete(this, [this](const std::string& text) {
        // The text goes to the field that SelectInput took last; hiding the keyboard does not
        // clear that choice.
        if (_editing) _editing->Set(text, /*notify=*/true);
    });
}

void FeedbackContent::SetFeedbackType(const std::string& type, const std::string& sprite) {
    _feedbackType = type;
    FeedbackTypeImage->Set(sprite + " " + type);
}

void FeedbackContent::SelectInput(TextField& field) {
    _editing = field;
    HRM::ShowKeyboard();
}

void FeedbackContent::UnSelectInput() {
    HRM::HideKeyboard();
}

void FeedbackContent::SubmitFeedback() {
    if (DetailInputField->Get().empty()) return Notice->Show("请您输入反馈内容");
    // The exchange sets the flag and yields its old value, so a second tap while a request runs
    // does nothing. After a success the flag stays set until the page is next enabled.
    if (!std::exchange(_submitting, true)) StartRoutine(Submit());
}

std::string FeedbackContent::RequestBody() const {
    // The platform names stand in the order of the host enum's values, and at() throws for a host
    // beyond the fourth.
    Json body{{"appId", HRM::AppId().empty() ? "Harrowmere" : HRM::AppId()},
              {"content", DetailInputField->Get()},
              {"platform", std::array{"其他", "微信", "抖音", "快手"}.at(static_cast<int>(HRM::Host()))},
              {"type", _feedbackType}};
    if (!NumberInputField->Get().empty()) body["contact"] = NumberInputField->Get();
    if (!HRM::OpenId().empty()) body["openId"] = HRM::OpenId();
    return ToText(body);
}

Routine<> FeedbackContent::Submit() {
    constexpr float SecondsUntilClose = 1.5f;
    const std::string body = RequestBody();
    auto request = Http::PostAsync<ApiResponse>(FeedbackUri(), Http::HeadersJson, body);
    const auto response = co_await request;
    DevLog::Log("Feedback payload : {}", ForLog(body));
    if (const auto failure = ApiFailure(response)) {
        DevLog::Log("Failed to feedback info: {}", *failure);
        _submitting = false;
        co_return Notice->Show("提交失败，请稍后重试");
    }
    DevLog::Log("feedback sent successfully: {}", ForLog(JsonExtension::Serialize(*response.data)));
    Notice->Show("反馈成功");
    // The wait outlasts the toast's default 1.4 seconds, so the message can be read before the
    // form is destroyed.
    After(SecondsUntilClose, [this] { Close(); });
}

void FeedbackContent::Close() {
    Notify(_submitCallback);
}

Routine<> Feedback::LoadTextPage() {
    _selected.reset();
    co_await NextFrame();
    _content = FeedbackContainer->Spawn("TextPage", TextPage).Get<FeedbackContent>();
    _content->SetSubmitCallback([this] { Close(); });
    _content->Owner().Hide();
    Loading->Hide();
    // A choice made before the page existed only showed Loading; it is replayed here.
    if (_selected) SelectFeedbackType(*_selected);
}

void Feedback::SelectFeedbackType(int index) {
    const FeedbackType& type = *FeedbackTypes.at(index);
    _selected = index;
    if (!_content) return Loading->Show();
    _content->SetFeedbackType(type.GetName(), type.GetNameSprite());
    _content->Owner().Show();
}

void Feedback::Close() {
    FeedbackPage->Hide();
    Owner().Destroy();
}

void FeedbackButton::Click() {
    Ref(SpawnFromPath(Scene::Root(), "FeedBack").Get<Feedback>())->Init();
}

}  // namespace tolltown::Harrowmere
