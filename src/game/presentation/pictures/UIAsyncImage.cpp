/*
 * Keeps the widget or mesh beside the component showing either the picture of its current record
 * or the default one. Display() swaps the record and draws at once, and the record's change event
 * draws again when its texture is replaced. The functions for players only pick the controller and
 * the path, and hand the resulting record to Display().
 */
#include "game/presentation/pictures/UIAsyncImage.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/gui/GUIManager.h"
#include "game/presentation/pictures/AsyncTexture.h"
#include "game/social/FacebookUser.h"
#include "toolkit/widgets/UITexture.h"

namespace
{
bool IsUserId(std::string_view id)
{
    return !id.empty() && id != "0";
}

Ref<AsyncTexture> RecordOf(Ref<AsyncTextureController> source, const std::string& path)
{
    return source ? source->GetTexture(path) : nullptr;
}
} // namespace

void UIAsyncImage::Describe(Fields<UIAsyncImage>& fields)
{
    fields.Optional("m_DefaultTexture", &UIAsyncImage::m_DefaultTexture);
}
REGISTER_CLASS(UIAsyncImage);

// Each record is retained once while it is shown and released when another takes its place.
// Destruction passes null through here too, which ends both the subscription and the use.
void UIAsyncImage::Display(Ref<AsyncTexture> record)
{
    if (const Ref<AsyncTexture> old = std::exchange(m_AsyncTexture, record))
    {
        old->OnTextureChange.RemoveAll(this);
        old->Release();
    }
    if (record)
    {
        record->Retain();
        record->OnTextureChange.Add(this, &UIAsyncImage::ShowTexture);
    }
    ShowTexture();
}

void UIAsyncImage::ShowTexture()
{
    const Ptr<Texture>& texture =
        m_AsyncTexture && m_AsyncTexture->GetTexture() ? m_AsyncTexture->GetTexture() : m_DefaultTexture;
    if (const Ref<UITexture> widget = GetComponent<UITexture>())
        widget->SetMainTexture(texture);
    else if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>(); renderer && renderer->GetMaterial())
    {
        // The texture goes on a copy of the material, so that other renderers using the same
        // material keep their own picture.
        renderer->SetMaterial(renderer->GetMaterial()->Copy());
        renderer->GetMaterial()->SetMainTexture(texture);
    }
}

void PlayerPictureExtension::DisplayPlayerPicture(UIAsyncImage& picture, const FacebookUser* user)
{
    const bool hasPhoto = user && user->Picture && !user->Picture->Data.IsSilhouette;
    picture.Display(hasPhoto ? RecordOf(GUIManager::Instance()->GetWwwTextureController(), user->Picture->Data.Url)
                             : nullptr);
}

// The ids alone decide: with "0" and "abc" the game service is asked for "abc". A usable first id
// settles the choice, even if its picture then fails to load.
void PlayerPictureExtension::DisplayPlayerPicture(UIAsyncImage& picture, const std::string& facebookUserId,
                                                  const std::string& sharedUserId)
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (IsUserId(facebookUserId))
        picture.Display(RecordOf(gui->GetWwwTextureController(), FacebookUser::GetPictureUrl(facebookUserId)));
    else
        picture.Display(IsUserId(sharedUserId) ? RecordOf(gui->GetGooglePlayTextureController(), sharedUserId)
                                               : nullptr);
}
