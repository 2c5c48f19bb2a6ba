/*
 * Spawns the rows and buttons of the demo from templates, fits rows to their text, and drives the
 * modals, menu entries and spinner. A panel spawns a row into its layout, titles it and returns it
 * by reference, so that callers can chain buttons or change its text later. Info rows measure
 * their height when the content is set, and again from Update once their width or scale has
 * changed. Menu entries hand control to TestManager, and the message modal hands it to the
 * callback it was given.
 */
#include "sdk_demo/widgets.h"

#include "engine/scene/time.h"
#include "engine/storage/content.h"
#include "engine/ui/placement.h"
#include "sdk/utilities.h"
#include "sdk_demo/test_manager.h"

namespace tolltown::Harrowmere::Demo {

void ControlButton::Setup(const std::string& label, Action onClick, Action onPress, Action onCancel) {
    LabelText->Set(label);
    _onClick = std::move(onClick);
    _onPress = std::move(onPress);
    _onCancel = std::move(onCancel);
}

void ControlButton::Click() {
    Notify(_onClick);
}

void ControlButton::Press() {
    Notify(_onPress);
}

void ControlButton::Cancel() {
    Notify(_onCancel);
}

void Row::SetTitle(const std::string& title) {
    TitleText->Set(title);
    Owner().Name = title;
}

void InfoRow::SetContent(std::string content) {
    ContentText->Set(std::move(content));
    // Once the row is aligned to the upper left, the side-by-side frames no longer apply and must
    // not overwrite UpperLeftFrame.
    if (FramesFor && !_alignedToUpperLeft) {  // The text takes what the title leaves.
        const auto [title, text] = FramesFor(TitleText->PreferredSize().x);
        TitleText->Owner().Get<UiRect>()->SetFrame(title);
        ContentText->Owner().Get<UiRect>()->SetFrame(text);
    }
    // Comes last, because the frames set above decide the width at which the text wraps, and so
    // its height.
    FitHeight();
}

void InfoRow::FitHeight() {
    UiRect& row = *Owner().Get<UiRect>();
    // Taken on the first call only, before the height is changed, so a row that grew for a long
    // text can shrink back to this height but not below it.
    if (!_leastHeight) _leastHeight = row.Size.y;
    // A stretched rectangle's size is relative to its parent, so it is negative by the margins.
    // With -16 the margins are 16, and a text 84 high asks for a row of 100.
    const float margins = -ContentText->Owner().Get<UiRect>()->Size.y;  // The text's rectangle is stretched.
    row.Size.y = std::max(*_leastHeight, ContentText->PreferredSize().y + margins);
}

void InfoRow::AlignToUpperLeft() {
    ContentText->Alignment = Text::Align::Left;
    ContentText->AlignTop = true;
    // Must be set before SetContent runs below, or that call would put the side-by-side frames
    // back. Setting the same text again serves to fit the height to the new frame.
    _alignedToUpperLeft = true;
    ContentText->Owner().Get<UiRect>()->SetFrame(UpperLeftFrame);
    SetContent(ContentText->Get());
}

void InfoRow::Update() {
    const Vec2 fitTo{Ui::RectAround(ContentText->Owner()).Size().x, ContentText->UnitsPerScreenPixel()};
    // Runs every frame, so it leaves early unless the width or the scale differs from the last
    // fit.
    if (fitTo == _fittedTo) return;
    _fittedTo = fitTo;
    FitHeight();
}

ControlRow& ControlRow::AddButton(const std::string& label, Action onClick, Action onPress, Action onCancel) {
    ButtonContainer->Spawn(label, ButtonPrefab)
        .GetInChildren<ControlButton>()
        ->Setup(label, std::move(onClick), std::move(onPress), std::move(onCancel));
    // Counts the button just added before asking, so the first button requests the frame for one
    // button and not for none.
    if (TitleFrameFor) TitleText->Owner().Get<UiRect>()->SetFrame(TitleFrameFor(++_buttons));
    return *this;
}

ControlRow& Panel::AddControlRow(const std::string& title) {
    auto& row = *Layout->Spawn(title, ControlRowPrefab).Get<ControlRow>();
    row.SetTitle(title);
    return row;
}

InfoRow& Panel::AddInfoRow(const std::string& title, std::string content) {
    auto& row = *Layout->Spawn(title, InfoRowPrefab).Get<InfoRow>();
    row.SetTitle(title);
    row.SetContent(std::move(content));
    return row;
}

Object& Panel::AddSpacer(float height) {
    return AddElement(*Layout, "Spacer", TopBand(height));
}

void MenuItem::OnClick() {
    DevLog::Log("[MenuItem] OnClick: {}", LabelText->Get());
    // The label doubles as the key in TestManager's map, so it must stay equal to the title the
    // panel was created with.
    TestManager::Instance->ShowTest(LabelText->Get());
    TestManager::Instance->HideMenu();
}

void Modal::Show(std::string title, std::string message, std::string confirmText, Callback onClose) {
    TitleText->Set(std::move(title));
    Message->Set(std::move(message));
    ConfirmLabel->Set(std::move(confirmText));
    // An earlier message with two buttons may have left this one visible.
    CancelButton->Hide();
    _onClose = std::move(onClose);
    Container->Show();
}

void Modal::Show(std::string title, std::string message, std::string confirmText, std::string cancelText,
                 Callback onClose) {
    // Has to run first, since the one-button form hides the cancel button that is shown again
    // below.
    Show(std::move(title), std::move(message), std::move(confirmText), std::move(onClose));
    CancelLabel->Set(std::move(cancelText));
    CancelButton->Show();
}

void Modal::Close(bool confirmed) {
    Container->Hide();
    // The callback is moved out before it is called, and the container is already hidden. A
    // callback may thus open the modal again, and neither its message nor its new `_onClose` is
    // undone afterwards.
    Notify(std::exchange(_onClose, {}), confirmed);
}

void ImageModal::Show(PictureRef picture) {
    Container->Show();
    ShowAtNativeSize(*View, std::move(picture));
}

void Spinner::Update() {
    constexpr float StepDegrees = 30;
    // With an interval of zero or less, the subtraction below would never bring the count under it
    // and the loop would not end.
    if (Interval <= 0) return;
    // The time of a frame counts from the next one on, so the first frame only starts the count.
    for (; _sinceStep >= Interval; _sinceStep -= Interval) {
        // One turn for each whole interval: with an interval of 0.1 and 0.25 seconds gathered, two
        // steps turn 60 degrees and 0.05 carries over. Normalising keeps rounding errors from
        // building up in the quaternion.
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler(0, 0, -StepDegrees)));
    }
    _sinceStep += Time::Delta();
}

void ShowAtNativeSize(Image& image, PictureRef picture) {
    // An absent picture gives a size of zero. The dimensions are read here because the next line
    // moves the picture away.
    image.Owner().Get<UiRect>()->Size = picture ? Vec2(picture->Width, picture->Height) : Vec2{};
    image.Source = std::move(picture);
}

Routine<PictureRef> LoadAddressableSprite(std::string address) {
    co_await NextFrame();
    co_return DecodePicture(Content::ReadBytes(Content::Load("sdk/addressables.json")[address].String()));
}

}  // namespace tolltown::Harrowmere::Demo
