#pragma once

#include "base/Maths.h"
#include "engine/scene/Component.h"

#include <map>

class Texture;
class UILabel;
class UITexture;

/// A list entry of a picture and a text. It holds every picture that it has shown until it is destroyed.
class UIBaseListItem : public Component
{
public:
    static constexpr int kNoTexture = kMinInt;

    static void Describe(Fields<UIBaseListItem>& fields);

    [[nodiscard]] int TextureId() const { return m_TextureId; }
    void SetTextureId(int id);
    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view text);
    [[nodiscard]] Color TextColor() const;
    void SetTextColor(const Color& color);

protected:
    void WhenDestroyed() override;

private:
    Ref<UITexture> m_Image;
    Ref<UILabel> m_Label;
    std::map<int, Ptr<Texture>> m_CachedTextures;
    int m_TextureId = kNoTexture;
};
