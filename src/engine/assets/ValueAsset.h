#pragma once

#include "base/Value.h"
#include "engine/assets/Asset.h"

template <class T>
class Fields;

/// A data asset of no fixed shape, for a reader that cannot use field tables.
class ValueAsset final : public Asset
{
public:
    static void Describe(Fields<ValueAsset>& fields);

    /// A null value when there is no such asset.
    [[nodiscard]] static Value Load(std::string_view path);

private:
    Value m_Data;
};
