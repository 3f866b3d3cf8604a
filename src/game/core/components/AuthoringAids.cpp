// Components that carry notes for whoever builds a level. Templates may hold them; play does not read them.

#include "engine/scene/Fields.h"
#include "game/core/components/EditorManager.h"
#include "toolkit/sprites/SpriteCollection.h"

namespace
{
/// Folds the object's children away in a view of the scene.
struct HideChildren final : Component
{
    static void Describe(Fields<HideChildren>& fields)
    {
        fields.Optional("m_hideChildren", &HideChildren::ChildrenHided);
    }

    bool ChildrenHided = false;
};

/// Marks the object to select when one of its children is picked.
struct AutoSelectionParent final : Component
{};

/// Marks the object under which editing commands are kept.
struct CommandManager final : Component
{};

struct ForestCategory
{
    static void Describe(Fields<ForestCategory>& fields)
    {
        fields.Required("m_categoryName", &ForestCategory::m_categoryName);
        fields.Optional("m_spriteNames", &ForestCategory::m_spriteNames);
    }

    std::string m_categoryName;
    std::vector<std::string> m_spriteNames;
};

/// The trees to paint a forest with.
struct ForestSettings final : Component
{
    static void Describe(Fields<ForestSettings>& fields)
    {
        fields.Optional("m_bottomCollection", &ForestSettings::m_bottomCollection);
        fields.Optional("m_topCollection", &ForestSettings::m_topCollection);
        fields.Optional("m_categories", &ForestSettings::m_categories);
    }

    Ptr<SpriteCollection> m_bottomCollection;
    Ptr<SpriteCollection> m_topCollection;
    std::vector<ForestCategory> m_categories;
};
} // namespace

REGISTER_CLASS(EditorManager);
REGISTER_CLASS(CommandManager);
REGISTER_CLASS(HideChildren);
REGISTER_CLASS(AutoSelectionParent);
REGISTER_CLASS(ForestSettings);
