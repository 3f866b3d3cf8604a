#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

class UIFont;
template <class T>
class Fields;

/// A short sequence of pictures with captions. It is the asset "Movies/" plus its name without an extension.
class Movie final : public Asset
{
public:
    struct Shot
    {
        static void Describe(Fields<Shot>& fields);

        /// A texture's path; empty for words on black.
        std::string picture;
        std::string caption;
        /// With the fades from and to black.
        float seconds = 4;
        /// How large the picture has grown by the end.
        float zoom = 1;
    };

    static void Describe(Fields<Movie>& fields);

    Ptr<UIFont> font;
    std::vector<Shot> shots;
};

enum class MovieScaling
{
    /// The whole picture shows, with black bars.
    Fit,
    /// The picture covers the screen.
    Fill,
};

/// Shows the movie over everything else, and ends when it has ended or a tap or Escape has skipped it. A missing
/// movie ends at once, with a warning.
Routine PlayMovie(std::string name, MovieScaling scaling);
