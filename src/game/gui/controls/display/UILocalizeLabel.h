#pragma once

#include "engine/scene/Component.h"

/// Writes the text of a key into the label, or the window caption, on its object: when it first runs, and with each
/// new key. A text that code sets before that first run is therefore lost; set the key instead.
class UILocalizeLabel final : public Component
{
public:
    static void Describe(Fields<UILocalizeLabel>& fields);

    [[nodiscard]] const std::string& StringKey() const { return m_stringKey; }
    void SetStringKey(std::string_view key);
    void SetText();

private:
    void WhenFirstRun() override { SetText(); }

    std::string m_stringKey;
};
