#pragma once

#include "engine/scene/Component.h"

class CharacterItem;
class Texture;
class UIBaseImage;
class UITexture;

/// On the root of a character's template: shows the character that it is told to.
class UICharacter : public Component
{
public:
    virtual void Display(int characterItemId) = 0;
};

/// The whole figure, from three slices.
class UIStaticCharacterFull final : public UICharacter
{
public:
    static void Describe(Fields<UIStaticCharacterFull>& fields);

    void Display(int characterItemId) override;

    [[nodiscard]] Ref<UIBaseImage> Image0() const { return m_Image0; }
    [[nodiscard]] Ref<UIBaseImage> Image1() const { return m_Image1; }
    [[nodiscard]] Ref<UIBaseImage> Image2() const { return m_Image2; }

private:
    Ref<UIBaseImage> m_Image0, m_Image1, m_Image2;
};

/// The figure from the hips up.
class UIStaticCharacterHalf final : public UICharacter
{
public:
    static void Describe(Fields<UIStaticCharacterHalf>& fields);

    void Display(int characterItemId) override;

    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }

private:
    Ref<UIBaseImage> m_MainImage;
};

/// A character's large picture in three slices, each a texture that it holds one use of while it shows the character.
class UILargeCharacterPanel final : public Component
{
public:
    static void Describe(Fields<UILargeCharacterPanel>& fields);

    [[nodiscard]] const CharacterItem* GetCharacterItem() const { return m_CharacterItem; }
    /// Setting the same one does nothing; none empties the slices.
    void SetCharacterItem(const CharacterItem* item);

private:
    void WhenDestroyed() override { Release(); }
    void Release();

    Ref<UITexture> m_TopImage, m_LeftImage, m_RightImage;
    const CharacterItem* m_CharacterItem = nullptr;
    Ptr<Texture> m_TopTexture, m_LeftTexture, m_RightTexture;
};
