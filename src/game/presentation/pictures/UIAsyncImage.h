#pragma once

#include "engine/scene/Component.h"

class AsyncTexture;
class Texture;
struct FacebookUser;

/// Beside a UITexture or a MeshRenderer: shows a picture from outside the game, and a default one until that arrives.
class UIAsyncImage final : public Component
{
public:
    static void Describe(Fields<UIAsyncImage>& fields);

    /// Null shows the default.
    void Display(Ref<AsyncTexture> record);

private:
    void WhenDestroyed() override { Display(nullptr); }
    void ShowTexture();

    Ptr<Texture> m_DefaultTexture;
    Ref<AsyncTexture> m_AsyncTexture;
};

/// Chooses where a player's picture comes from.
namespace PlayerPictureExtension
{
void DisplayPlayerPicture(UIAsyncImage& picture, const FacebookUser* user);
/// An id that is empty or "0" is none. The social network comes before the game service.
void DisplayPlayerPicture(UIAsyncImage& picture, const std::string& facebookUserId, const std::string& sharedUserId);
} // namespace PlayerPictureExtension
