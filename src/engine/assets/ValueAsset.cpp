/*
 * Loads a data asset whose required "data" field may hold any value, and hands out that value
 * alone.
 */
#include "engine/assets/ValueAsset.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"

void ValueAsset::Describe(Fields<ValueAsset>& fields)
{
    fields.Required("data", &ValueAsset::m_Data);
}
REGISTER_CLASS(ValueAsset);

Value ValueAsset::Load(std::string_view path)
{
    const Ptr<ValueAsset> asset = Assets::Load<ValueAsset>(path);
    return asset ? asset->m_Data : Value();
}
