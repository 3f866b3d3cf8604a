#pragma once

#include "base/Object.h"
#include "game/common/TextureType.h"
#include "game/common/ids/TextureIds.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>

class Texture;

/// Hands out pictures and counts their users. A picture that nobody shows any more stays loaded for a while, among
/// the latest let go of, so that a window opened again finds its pictures. It outlives the level.
class ImageManager
{
public:
    // Pictograms that the views name.
    static constexpr int EMPTY_IMAGE = TextureIds::kEmpty;
    static constexpr int CLOCK_IMAGE = TextureIds::kClock;
    static constexpr int COAL_IMAGE = TextureIds::kCoal;
    static constexpr int GOLD_IMAGE = TextureIds::kGold;
    static constexpr int SILVER_IMAGE = TextureIds::kSilver;
    static constexpr int EXP_IMAGE = TextureIds::kExperience;
    static constexpr int ATTENTION = TextureIds::kAttention;
    static constexpr int CONSTRUCT = TextureIds::kConstruct;
    static constexpr int ROAD = TextureIds::kRoadNeeded;
    static constexpr int SILVER_COIN = TextureIds::kSilverCoin;
    static constexpr int GOLD_COIN = TextureIds::kGoldCoin;
    static constexpr int UNBUILDED_MINE = TextureIds::kUnbuiltMine;
    static constexpr int BUILDING_ZONE = TextureIds::kBuildingZone;
    static constexpr int CITY_REPUTATION = TextureIds::kReputation;
    static constexpr int TRAIN_IMAGE = TextureIds::kTrain;
    static constexpr int SHIP_IMAGE = TextureIds::kShip;
    static constexpr int AIR_IMAGE = TextureIds::kAircraft;
    static constexpr int DROP_IMAGE = TextureIds::kUnknownDrop;
    static constexpr int USER_RATING_IMAGE = TextureIds::kRating;
    static constexpr int CHEST_IMAGE = TextureIds::kChest;
    static constexpr int TRAIN_SILHOUETTE = TextureIds::kEngineSilhouette;
    static constexpr int WAGON_SILHOUETTE = TextureIds::kWagonSilhouette;
    static constexpr int WATER_SILHOUETTE = TextureIds::kShipSilhouette;
    static constexpr int AIR_SILHOUETTE = TextureIds::kAircraftSilhouette;
    static constexpr int PASSENGERS = TextureIds::kPassengers;
    /// The same picture as the city's reputation.
    static constexpr int DESTROY = TextureIds::kReputation;
    /// An item's own picture.
    static constexpr int ADMINISTRATORS_IMAGE = 3066;

    /// How many pixels the pictures that nobody shows may hold together, and how many they may be: a train window's
    /// cards and their prices, with room to spare.
    static constexpr std::int64_t kIdlePixels = std::int64_t{4} << 20;
    static constexpr std::size_t kIdlePictures = 64;

    [[nodiscard]] static ImageManager& Instance();

    ImageManager() { Refresh(); }

    /// Reads which ids borrow their picture from another.
    void Refresh();
    /// The id whose picture this one shows.
    [[nodiscard]] int ResolveId(int itemId) const;

    /// The picture of an item or of one of the TextureIds: in another size if need be, and else the placeholder.
    [[nodiscard]] Ptr<Texture> GetTexture(int id, TextureType type = TextureType::_32);
    /// Once for each GetTexture(). Ignores null, the placeholder and pictures from elsewhere.
    void ReleaseTexture(const Ptr<Texture>& texture);

    /// By content path; null, with a warning, when that is no picture.
    [[nodiscard]] Ptr<Texture> GetDynTexture(const std::string& name);
    /// False, with a warning, for a picture that did not come from GetDynTexture().
    bool ReleaseDynTexture(const Ptr<Texture>& texture);

private:
    /// One picture of the cache by path.
    struct TextureInfo
    {
        std::string m_Name;
        Ptr<Texture> m_Texture;
        int m_RefCount = 0;
    };

    /// One id in one size.
    struct Image
    {
        int Id = 0;
        TextureType Type = TextureType::_32;
        Ptr<Texture> CachedTexture;
        int m_UsageCount = 0;
        /// There is no such asset, so it is not sought again.
        bool m_Locked = false;
    };

    /// The images of every size, and which of them have their texture loaded.
    class ImageContainer
    {
    public:
        /// Loads the image's texture unless it has it or is known to have none, and counts a user of what it has.
        [[nodiscard]] Ptr<Texture> UseImage(int id, TextureType type);
        /// One user less; after the last the texture waits among the idle ones. A texture that no image loaded is
        /// ignored.
        void ReleaseTexture(const Texture* texture);

    private:
        void OnTextureLoad(Image& image);
        void OnTextureUnload(Image& image);
        /// Lets the longest idle textures go until the rest fit in `kIdlePixels` and `kIdlePictures`.
        void TrimIdle();

        std::map<TextureType, std::map<int, Image>> m_ImageLookupTable;
        /// Exactly the images that are loaded.
        std::map<const Texture*, Image*> m_ImageByTextureLookupTable;
        /// The loaded images without a user, the latest let go of last.
        std::deque<Image*> m_Idle;
        std::int64_t m_IdlePixels = 0;
    };

    ImageContainer m_ImageContainer;
    std::map<int, int> m_ImageResolveTable;
    std::map<std::string, TextureInfo> m_TextureByNameTable;
    /// The same entries by their texture.
    std::map<const Texture*, TextureInfo*> m_TextureByRefTable;
};
