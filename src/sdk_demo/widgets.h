// The pieces from which the demo's test panels build themselves.
#pragma once

#include "engine/ui/ui.h"

namespace tolltown::Harrowmere::Demo {

class ControlButton : public Component {
public:
    Ref<Text> LabelText;

    /// Any of the callbacks may be absent.
    void Setup(const std::string& label, Action onClick, Action onPress = {}, Action onCancel = {});

    void Click();
    void Press();
    void Cancel();

private:
    Action _onClick;
    Action _onPress;
    Action _onCancel;
};

/// Its object is named after its title.
class Row : public Component {
public:
    Ref<Text> TitleText;

    const std::string& Title() const { return TitleText->Get(); }
    void SetTitle(const std::string& title);
};

class InfoRow : public Row {
public:
    Ref<Text> ContentText;
    Frame UpperLeftFrame;  ///< Of the text once it is aligned to the upper left: below the title, across the row.
    std::function<std::pair<Frame, Frame>(float titleWidth)> FramesFor;  ///< Of title and text, beside each other.

    /// The row grows to hold it. A text that is too wide for its room wraps, anywhere in a word that is wider than the
    /// room, rather than shrink below the smallest size of letters.
    void SetContent(std::string content);

    /// For a long text, which then starts under the title and may use the row's whole width.
    void AlignToUpperLeft();

    /// The text takes more or fewer lines when the window changes its width or its scale.
    void Update() override;

private:
    void FitHeight();

    std::optional<float> _leastHeight;  // The row's height as it was made.
    bool _alignedToUpperLeft = false;
    Vec2 _fittedTo;  // The text's width in units, and the units per pixel, when it was last wrapped.
};

class ControlRow : public Row {
public:
    Template ButtonPrefab;
    Ref<Object> ButtonContainer;
    std::function<Frame(int buttons)> TitleFrameFor;  ///< The title takes what that many buttons leave of the row.

    ControlRow& AddButton(const std::string& label, Action onClick, Action onPress = {}, Action onCancel = {});

private:
    int _buttons = 0;
};

/// One test's page. Rows appear in the order in which they are added.
class Panel : public Component {
public:
    Ref<Text> TitleText;
    Ref<Object> Layout;
    Template InfoRowPrefab;
    Template ControlRowPrefab;

    ControlRow& AddControlRow(const std::string& title);
    InfoRow& AddInfoRow(const std::string& title, std::string content);
    Object& AddSpacer(float height);
};

class MenuItem : public Component {
public:
    Ref<Text> LabelText;

    void Setup(std::string label) { LabelText->Set(std::move(label)); }
    void OnClick();
};

/// A message with one or two buttons. `onClose` hears whether it was confirmed.
class Modal : public Manager<Modal> {
public:
    using Callback = std::function<void(bool)>;

    Ref<Object> Container;
    Ref<Text> TitleText, Message, ConfirmLabel, CancelLabel;
    Ref<Object> CancelButton;

    void Show(std::string title, std::string message, std::string confirmText, Callback onClose = {});
    void Show(std::string title, std::string message, std::string confirmText, std::string cancelText,
              Callback onClose);
    void OnConfirmButtonClick() { Close(true); }
    void OnCancelButtonClick() { Close(false); }

    void OnCreate() override { Container->Hide(); }

private:
    void Close(bool confirmed);

    Callback _onClose;
};

class LoadingModal : public Manager<LoadingModal> {
public:
    Ref<Object> Container;

    void Show() { Container->Show(); }
    void Hide() { Container->Hide(); }
    void OnCreate() override { Hide(); }
};

class ImageModal : public Manager<ImageModal> {
public:
    Ref<Object> Container;
    Ref<Image> View;

    void Show(PictureRef picture);
    void Hide() { Container->Hide(); }
    void OnCreate() override { Hide(); }
};

/// Turns in steps of 30 degrees.
class Spinner : public Component {
public:
    float Interval = 0.1f;  ///< Seconds per step.

    void Update() override;

private:
    float _sinceStep = 0;
};

/// Shows `picture`, which may be none, at one unit a pixel.
void ShowAtNativeSize(Image& image, PictureRef picture);

/// The picture that assets/sdk/addressables.json gives for `address`, a frame later.
Routine<PictureRef> LoadAddressableSprite(std::string address);

}  // namespace tolltown::Harrowmere::Demo
