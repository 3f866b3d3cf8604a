#pragma once

#include "game/gui/dialogs/UIProfileSyncWindowContext.h"
#include "game/gui/windows/UIBaseWindow.h"

#include <optional>

class UIBaseButton;
class UILabel;
class UISprite;

/// A card with the level, experience and date of one saved game.
class UIPlayerProfileMeta final : public Component
{
public:
    static void Describe(Fields<UIPlayerProfileMeta>& fields);

    [[nodiscard]] const std::optional<PlayerProfileMetadata>& Data() const { return m_Data; }
    void SetData(std::optional<PlayerProfileMetadata> data);

private:
    void ShowProgress(int experience);

    Ref<UISprite> m_ExpProgressSprite;
    Ref<UILabel> m_ExpLabel, m_LevelLabel, m_TimeLabel;
    std::optional<PlayerProfileMetadata> m_Data;
};

/// Lets the player choose between this device's game and the one on the server.
class UIProfileSyncWindow final : public UIBaseWindow
{
public:
    using ContextData = UIProfileSyncWindowContext;

    static void Describe(Fields<UIProfileSyncWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void SelectLocal();
    void SelectServer();

    Ref<UIPlayerProfileMeta> m_LocalProfileView, m_ServerProfileView;
    Ref<UIBaseButton> m_SelectLocalButton, m_SelectServerButton;
    PlayerProfileMetadata m_ServerProfile;
    bool m_HasChosen = false;
};

/// Tells that a profile has come from the server; its button restarts the game on it.
class UIRestoreProfileWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIRestoreProfileWindow>& fields);

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_RestoreButton;
};
