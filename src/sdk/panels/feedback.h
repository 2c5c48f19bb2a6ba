// The publisher's feedback form: a page of types, then a page of text. Submitting needs an initialised SDK.
#pragma once

#include "engine/ui/controls.h"
#include "sdk/panels/toast.h"

namespace tolltown::Harrowmere {

/// One choice on the page of types.
class FeedbackType : public Component {
public:
    std::string Name;  ///< As it is sent.
    Ref<Text> NameImage;

    const std::string& GetName() const { return Name; }
    const std::string& GetNameSprite() const { return NameImage->Get(); }  ///< An emoji.
};

/// The page of text. After a failed submission it stays open, with the text as it was.
class FeedbackContent : public Component {
public:
    Ref<TextField> DetailInputField;
    Ref<TextField> NumberInputField;  ///< The optional contact.
    Ref<Text> FeedbackTypeImage;
    Ref<Toast> Notice;

    static std::string FeedbackUri();

    void SetFeedbackType(const std::string& type, const std::string& sprite);
    void SetSubmitCallback(Action callback) { _submitCallback = std::move(callback); }
    void SelectFeedbackType() { Owner().Hide(); }  ///< Back to the types.
    void SelectInput(TextField& field);
    void UnSelectInput();
    void SubmitFeedback();
    void Close();

    void OnCreate() override;
    void OnEnable() override { _submitting = false; }

private:
    std::string RequestBody() const;
    Routine<> Submit();

    std::string _feedbackType;
    Action _submitCallback;
    Ref<TextField> _editing;
    bool _submitting = false;
};

class Feedback : public Component {
public:
    Ref<Object> FeedbackContainer;  ///< The page of text is made here.
    Ref<Object> FeedbackPage;
    Ref<Object> Loading;  ///< Shown when a type is chosen before the page of text is there.
    std::vector<Ref<FeedbackType>> FeedbackTypes;
    Template TextPage;

    void Init() { StartRoutine(LoadTextPage()); }
    void SelectFeedbackType(int index);
    void Close();

private:
    Routine<> LoadTextPage();

    Ref<FeedbackContent> _content;
    std::optional<int> _selected;
};

/// Opens a new form, from the template "FeedBack".
class FeedbackButton : public Component {
public:
    void Click();
};

}  // namespace tolltown::Harrowmere
