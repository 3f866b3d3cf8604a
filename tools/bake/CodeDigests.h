#pragma once

// Digests of the baker's own sources, by folder, written by the build. A cached result counts the code that made it
// among its inputs, so that changing the code makes it again.
extern const char* const kPicturesCodeDigest;
extern const char* const kSoundCodeDigest;
extern const char* const kMapCodeDigest;
extern const char* const kAllCodeDigest;
