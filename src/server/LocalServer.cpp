/*
 * Picks the friends' portraits out of a package's entries and keys each by its bare file name.
 */
#include "server/LocalServer.h"

#include "base/Text.h"

GameServer::Pictures LocalServer::FriendPictures(const std::vector<std::string>& names,
                                                 const std::function<std::string(std::size_t)>& read)
{
    // Only the prefix is lowered, so the entries' names must already be in lower case.
    const std::string folder = Text::ToLower(kPicturesPath);
    GameServer::Pictures pictures;
    for (std::size_t entry = 0; entry < names.size(); ++entry)
        if (names[entry].starts_with(folder))
            pictures.emplace(std::filesystem::path(names[entry]).stem().string(), read(entry));
    return pictures;
}
