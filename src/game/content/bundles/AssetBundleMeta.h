#pragma once

#include "base/Value.h"

#include <optional>

/// What a meta file says about one bundle.
struct AssetBundleMeta
{
    enum class QualityType
    {
        All = 0,
        HD = 1,
        SD = 2
    };

    [[nodiscard]] Dictionary Serialize() const;
    /// Throws when a member is missing or of another type.
    [[nodiscard]] static AssetBundleMeta Deserialize(const Value& record);
    bool operator==(const AssetBundleMeta&) const = default;

    /// A cached copy is good only for the same version.
    int Version = 0;
    /// In bytes.
    std::int64_t Size = 0;
    QualityType Quality = QualityType::All;
    /// The game starts without it, and loads it meanwhile.
    bool Optional = false;
};

/// By file name. A name without a record is a bundle that is known but not carried.
using AssetBundleMetas = OrderedMap<std::string, std::optional<AssetBundleMeta>>;

/// Throws when the text is no meta file.
[[nodiscard]] AssetBundleMetas ParseMetaFile(std::string_view text);
[[nodiscard]] std::string WriteMetaFile(const AssetBundleMetas& metas);
