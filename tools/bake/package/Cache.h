#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Results by the digest of what they were made from, in the user's cache folder. Bakers may share it at the same time.
namespace Cache
{
bool Has(const std::string& key);

/// The file of a key. If there is none, `make` gives its bytes; whoever else wants it meanwhile waits.
std::filesystem::path Get(const std::string& key, const std::function<std::string()>& make);

/// Removes what has not been used for some weeks.
void Prune();
} // namespace Cache
