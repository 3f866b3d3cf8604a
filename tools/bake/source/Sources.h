#pragma once

#include "bake/source/Scope.h"

/// All documents under the sources' folder, with their tables expanded, sorted by what they make.
class Sources
{
public:
    /// Reads every YAML file under the folder.
    explicit Sources(const Path& folder);

    /// Takes the files as they are given, by name and text.
    Sources(const Path& folder, const std::vector<std::pair<Path, std::string>>& files);

    Sources(const Sources&) = delete;

    const Path& Folder() const { return m_Folder; }

    /// The documents that have a key such as "template" or "sound", in the order of their files.
    const std::vector<Fragment>& OfKind(const std::string& kind) const { return m_Documents.at(kind); }

    /// Takes one more document, whose own table is already expanded.
    void Add(const Fragment& document);

    /// Finds a file that a source names: beside that source, or else in a subfolder of the sources.
    Path Resolve(const std::string& name, const Location& namedAt, const Path& subfolder) const;

private:
    void DefineConstants(const Fragment& document);

    Path m_Folder;
    Constants m_Constants;
    std::map<std::string, std::vector<Fragment>> m_Documents;
};

/// Every file under a folder, sorted.
std::vector<Path> FilesUnder(const Path& folder);
