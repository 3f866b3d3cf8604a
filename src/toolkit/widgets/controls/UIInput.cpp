/*
 * Edits a line or block of text at its end and shows it in a label. While the field is selected,
 * each frame feeds typed text, Backspace and Return through Edit, which stores the result by
 * SetText and tells the receiver if it changed. Show rebuilds the label from the whole state, so
 * whatever alters the text or the selection ends by calling it.
 */
#include "toolkit/widgets/controls/UIInput.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/controls/UIEventListener.h"

namespace
{
constexpr std::string_view kCaret = "|";

// Works on whole code points, so a character of several UTF-8 bytes goes at once. For empty text,
// size() - 1 wraps to the largest size_t and substr still gives an empty string.
std::string WithoutLastCharacter(std::string_view text)
{
    const std::u32string characters = Text::ToUtf32(text);
    return Text::FromUtf32(characters.substr(0, characters.size() - 1));
}
} // namespace

void UIInput::Describe(Fields<UIInput>& fields)
{
    fields.Required("label", &UIInput::m_Label);
    fields.Optional("defaultText", &UIInput::m_DefaultText);
    fields.Optional("maxChars", &UIInput::m_MaxChars);
    fields.Optional("multiLine", &UIInput::m_MultiLine);
    fields.Optional("activeColor", &UIInput::m_ActiveColor);
    fields.Optional("eventReceiver", &UIInput::m_EventReceiver);
    fields.Optional("functionName", &UIInput::m_FunctionName);
    fields.Optional("changeFunctionName", &UIInput::m_ChangeFunctionName);
    fields.Message("OnPress", &UIInput::OnPress);
    fields.Message("OnSelect", &UIInput::OnSelect);
}
REGISTER_CLASS(UIInput);

void UIInput::WhenFirstRun()
{
    Show();
}

void UIInput::SetText(std::string_view text)
{
    m_Text = m_MaxChars > 0 ? Text::Left(text, m_MaxChars) : std::string(text);
    Show();
}

void UIInput::SetDefaultText(std::string_view text)
{
    m_DefaultText = text;
    Show();
}

void UIInput::SetSelected(bool selected)
{
    // Only a real change may reach the global text input: WhenHidden calls this on fields that
    // were never selected, and they must not switch it off for the one in use.
    if (std::exchange(m_Selected, selected) == selected)
        return;
    Input::SetTextInputActive(selected);
    Show();
}

void UIInput::OnPress(bool isDown)
{
    if (isDown && IsEnabled())
        SetSelected(true);
}

void UIInput::OnSelect(bool selected)
{
    if (!selected)
        SetSelected(false);
}

void UIInput::EachFrame()
{
    if (!m_Selected)
        return;
    if (!Input::TypedText().empty())
        Edit(m_Text + Input::TypedText());
    if (Input::KeyWentDown(Key::Backspace))
        Edit(WithoutLastCharacter(m_Text));
    if (!Input::KeyWentDown(Key::Return))
        return;
    if (m_MultiLine)
        return Edit(m_Text + '\n');
    // The field lets go of the keyboard first, so a receiver that selects it again has the last
    // word.
    SetSelected(false);
    NotifyReceiver(*this, m_EventReceiver, m_FunctionName, m_Text);
}

void UIInput::Edit(std::string_view text)
{
    // Compared after SetText has cut the text to m_MaxChars: with a limit of 5, typing "x" after
    // "hello" changes nothing and sends no message.
    const std::string before = m_Text;
    SetText(text);
    if (m_Text != before)
        NotifyReceiver(*this, m_EventReceiver, m_ChangeFunctionName, m_Text);
}

void UIInput::Show()
{
    if (!m_Label)
        return;
    // The first call saves the label's own text and colour, before the lines below overwrite them.
    // Later calls keep what was saved.
    m_DefaultText = m_DefaultText.value_or(m_Label->Text());
    m_DefaultColor = m_DefaultColor.value_or(m_Label->GetColor());
    const bool showsHint = m_Text.empty() && !m_Selected;
    m_Label->SetColor(showsHint ? *m_DefaultColor : m_ActiveColor.value_or(*m_DefaultColor));
    m_Label->SetMarkup(false);
    m_Label->SetMaxLineCount(m_MultiLine ? 0 : 1);
    if (!m_Selected)
        return m_Label->SetText(showsHint ? *m_DefaultText : m_Text);

    // The player writes at the end, so it is the beginning that gives way.
    const std::string whole = m_Text + std::string(kCaret);
    std::string_view shown = whole;
    // Drops characters from the front until the rest fits: "abcd|" becomes "bcd|", then "cd|". It
    // stops at the bare caret, so a label too small even for that cannot loop forever.
    for (m_Label->SetText(shown); m_Label->Overflowed() && shown != kCaret; m_Label->SetText(shown))
        Text::TakeCharacter(shown);
}
