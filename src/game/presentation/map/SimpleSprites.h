#pragma once

#include "toolkit/sprites/Sprite.h"

class SpriteAnimation;
struct CityStaticObjectProfile;
struct SpriteClip;

/// A decoration of a city screen.
class StaticObjectView final : public Component
{
public:
    /// The profile must outlive it.
    void Setup(const CityStaticObjectProfile& profile);
    [[nodiscard]] const CityStaticObjectProfile* Profile() const { return m_Profile; }
    /// The lower it stands, the further in front.
    void UpdatePosition();

private:
    const CityStaticObjectProfile* m_Profile = nullptr;
};

/// A sprite that shows single frames of a clip.
class Sprite2D final : public Sprite
{
public:
    static void Describe(Fields<Sprite2D>& fields);

    /// An unknown name gives the first clip.
    void SetClipByName(std::string_view name);
    /// A frame outside the clip gives the first.
    void SetFrame(int frame);
    [[nodiscard]] int GetFramesCount() const;

private:
    [[nodiscard]] const SpriteClip* Clip() const;

    Ptr<SpriteAnimation> m_anim;
    int m_clipId = 0;
};

/// A whole texture, loaded by name, that hangs right and down from its object.
class SimpleSprite final : public MeshRenderer
{
public:
    static void Describe(Fields<SimpleSprite>& fields);

    [[nodiscard]] const std::string& TextureName() const { return m_textureName; }
    void SetTextureName(std::string name);
    [[nodiscard]] Vec2 Size() const { return m_size; }

private:
    void WhenShown() override;
    void Rebuild();

    std::string m_textureName;
    bool m_transparent = false;
    /// That of the last texture that loaded.
    Vec2 m_size{100, 100};
};
