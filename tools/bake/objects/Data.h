#pragma once

#include "bake/source/Sources.h"

class Package;

/// Everything in the package that is JSON: templates, scenes, data assets and the tables of texts.
class Data
{
public:
    explicit Data(const Sources& sources);

    /// Adds what the baker derived. `name` is the content path with its extension; what is already there is merged.
    void Merge(const std::string& name, const Json& value, const Location& where);

    /// The files by name, in the engine's form.
    std::map<std::string, Json> Files() const;

    void AddTo(Package& package) const;

private:
    void AddDocuments(const Sources& sources);
    void AddTexts(const Sources& sources);

    struct File
    {
        Json value;
        Location where;
    };

    std::map<std::string, File> m_Files;
};
