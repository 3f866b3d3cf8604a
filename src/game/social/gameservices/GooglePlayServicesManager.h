#pragma once

#include "game/core/BaseManager.h"

#include <functional>
#include <optional>

/// A player of the phone's game service.
struct GooglePlayServicePlayer
{
    /// From the Android side's JSON text: "id" and "name" are required, "image_url" is not. Nothing when it does not
    /// read, which is logged.
    [[nodiscard]] static std::optional<GooglePlayServicePlayer> TryParse(const std::string& value);

    std::string m_Id, m_Name, m_ImageUrl;
};

/// Signs in to the game service of the Android build, and keeps the signed-in player's id and name in the player's
/// profile as his shared identity, by which the contest and the profile sync know him. TODO(game-services): the
/// sign-in, the achievements and the lookup of other players.
class GooglePlayServicesManager final : public Manager<GooglePlayServicesManager>
{
public:
    static constexpr std::string_view PROXY_CLASS_NAME =
        "com.quillfarrow.dune717.googleServices.GooglePlayGamesManager";

    /// The signed-in player, or nothing.
    [[nodiscard]] std::optional<GooglePlayServicePlayer> GetCurrentPlayer() const;
    /// Answers null when the service does not know the player. TODO(game-services)
    void GetPlayer(std::string id, std::function<void(const GooglePlayServicePlayer*)> callback) { callback(nullptr); }

    void Init() override;
    void OnPause(bool paused) override;

private:
    void RefreshPlayerProfile() const;
};
