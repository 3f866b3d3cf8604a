#pragma once

#include "base/Object.h"

class Texture;

/// What "UIScreenshotWindow" offers to save.
struct UIScreenshotWindowContext
{
    Ptr<Texture> m_screenshot;
};
