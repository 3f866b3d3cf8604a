#pragma once

#include "base/Object.h"

#include <functional>
#include <string>

/// Something loaded by path that is no template: a picture, a sound, a table. Shared through Ptr. A class with a
/// field table and a REGISTER_CLASS line loads from a data asset that names it as its "type".
class Asset : public Object
{
public:
    /// The last part of its path, in lower case; empty for one made at run time unless it was given a name.
    [[nodiscard]] const std::string& Name() const { return m_AssetName; }
    void SetName(std::string name) { m_AssetName = std::move(name); }

    /// Runs once the fields of a data asset have been read; the place to build lookups.
    virtual void WhenLoaded() {}
    /// For one made from a file's bytes: reads them again, so that it need not keep them while it has no use for
    /// them. Throws when they cannot be read.
    using Rereader = std::function<std::string()>;
    virtual void SetRereader(Rereader /*read*/) {}

private:
    std::string m_AssetName;
};

/// The bytes of a file.
class TextAsset final : public Asset
{
public:
    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};
