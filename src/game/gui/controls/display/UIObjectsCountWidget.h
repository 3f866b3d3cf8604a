#pragma once

#include "game/gui/controls/UIDataWidget.h"

class BaseItem;
class UILabel;

/// Shows how many of a catalogue item the player owns, be they engines, wagons or stock, and keeps that current.
class UIObjectsCountWidget final : public UIDataWidget<BaseItem, const BaseItem*>
{
public:
    static void Describe(Fields<UIObjectsCountWidget>& fields);

    [[nodiscard]] Ref<UILabel> CountLabel() const { return m_CountLabel; }
    [[nodiscard]] const std::string& CountPrefix() const { return m_CountPrefix; }

private:
    void OnDataChanging() override;
    void OnDataChanged() override;
    void Refresh();

    Ref<UILabel> m_CountLabel;
    std::string m_CountPrefix;
};
