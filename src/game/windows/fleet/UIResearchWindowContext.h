#pragma once

/// The trees of the research window.
enum class ResearchWindowSection
{
    Train = 0,
    Water = 1,
    Air = 2
};

/// What "UIResearchWindow" shows first: a research if one is named, else a tree.
struct UIResearchWindowContext
{
    ResearchWindowSection m_FocusWindowSection = ResearchWindowSection::Train;
    int m_FocusResearchItemId = 0;
    bool m_FocusShowPointerFlag = true;
};
