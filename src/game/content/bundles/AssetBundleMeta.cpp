/*
 * Converts the list of bundles between JSON text and AssetBundleMeta records. Both directions
 * share the member names and quality tags and treat a null record as a bundle without a meta, so
 * the two must change together.
 */
#include "game/content/bundles/AssetBundleMeta.h"

#include "base/Json.h"

namespace
{
using QualityType = AssetBundleMeta::QualityType;

constexpr std::string_view QUALITY_TAG_ALL = "all";
constexpr std::string_view QUALITY_TAG_HD = "hd";
constexpr std::string_view QUALITY_TAG_SD = "sd";

std::string_view MetaQualityToString(QualityType quality)
{
    return quality == QualityType::HD ? QUALITY_TAG_HD : quality == QualityType::SD ? QUALITY_TAG_SD : QUALITY_TAG_ALL;
}

QualityType MetaQualityStringToEnum(std::string_view tag)
{
    // An unknown tag is not refused but reads as All, which fits both HD and SD devices.
    return tag == QUALITY_TAG_HD ? QualityType::HD : tag == QUALITY_TAG_SD ? QualityType::SD : QualityType::All;
}
} // namespace

Dictionary AssetBundleMeta::Serialize() const
{
    return {{"version", Version}, {"size", Size}, {"quality", MetaQualityToString(Quality)}, {"optional", Optional}};
}

AssetBundleMeta AssetBundleMeta::Deserialize(const Value& record)
{
    // The values reach the struct's fields by position, so this order must follow their
    // declaration.
    return {static_cast<int>(record["version"].AsInteger()), record["size"].AsInteger(),
            MetaQualityStringToEnum(record["quality"].AsText()), record["optional"].AsBool()};
}

AssetBundleMetas ParseMetaFile(std::string_view text)
{
    AssetBundleMetas metas;
    const Value parsed = Json::Parse(text);
    // A null record keeps its name in the map, so it still counts in the positions that the loader
    // reports.
    for (const auto& [name, record] : parsed.AsDictionary())
        metas.Append(name, record.IsNull() ? std::nullopt : std::optional(AssetBundleMeta::Deserialize(record)));
    return metas;
}

std::string WriteMetaFile(const AssetBundleMetas& metas)
{
    Dictionary records;
    for (const auto& [name, meta] : metas)
        records.Append(name, meta ? Value(meta->Serialize()) : Value());
    return Json::Write(records);
}
