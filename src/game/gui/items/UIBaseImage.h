#pragma once

#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/items/ItemPicture.h"

/// Beside a UITexture: shows an item's picture by its id, and lets go of it while hidden.
class UIBaseImage final : public UIBaseControl, public ItemPicture
{
public:
    static void Describe(Fields<UIBaseImage>& fields);

    /// 0 is a picture like any other, an empty one.
    void SetTextureId(int id);
    void UpdateTexture();
    /// Draws its pictures from shared pages, with their smaller copies down to an eighth, so that a row of such images
    /// between texts takes one draw call for their pictures, where each took one of its own.
    void ShareAPage();

    [[nodiscard]] Color GetColor() const;
    void SetColor(const Color& color);
    void MakePixelPerfect();

private:
    void WhenShown() override;
    void WhenHidden() override;
    void ShowTexture();

    bool m_PixelPerfect = false;
    bool m_SharesPage = false;
};
