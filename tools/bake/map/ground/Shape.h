#pragma once

#include "bake/source/Record.h"

/// How a source's coordinates and a picture's pixels lie on the ground. Ground units are the same in every direction:
/// x runs right and y towards the viewer, who sees y at half its length.
struct Projection
{
    std::function<glm::vec2(glm::vec2)> sourceToGround;
    float groundPerSourceUnit = 1;
    float pixelsPerUnit = 1;

    glm::vec2 ToPixel(glm::vec2 ground) const { return ground * glm::vec2(1, 0.5f) * pixelsPerUnit; }
    glm::vec2 ToGround(glm::vec2 pixel) const { return pixel * glm::vec2(1, 2) / pixelsPerUnit; }
};

/// An area of the ground: the inside of a closed outline, or a band along a line.
struct Shape
{
    std::vector<glm::vec2> points;
    bool isClosed = false;

    /// Half the width of a band at its start and its end. A closed outline is widened by the first.
    glm::vec2 radius{};

    static Shape Disc(glm::vec2 centre, float radius) { return Band({centre, centre}, radius); }
    static Shape Band(std::vector<glm::vec2> points, float radius)
    {
        return {std::move(points), false, glm::vec2(radius)};
    }

    /// From `outline`, from `line` and `width`, or from `at` and `radius`; smoothed, and roughened by `rough`.
    static Shape Read(const Record& record, const Projection& projection);
};

/// A smooth curve through the points, with a point about every `step`.
std::vector<glm::vec2> Spline(const std::vector<glm::vec2>& points, bool isClosed, float step);
