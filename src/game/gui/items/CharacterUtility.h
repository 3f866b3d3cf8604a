#pragma once

#include "engine/scene/SceneObject.h"

/// Its names are folders of Prefabs/Characters.
enum class CharacterImageSize
{
    Half = 0,
    Full = 1
};

enum class CharacterImageOrientation
{
    Default = 0,
    LookRight = 1,
    LookLeft = 2
};

enum class CharacterImageAlignment
{
    Center = 0,
    Right = 1
};

enum class CharacterAnimationType
{
    Autodetect = 0,
    Animated = 1,
    Static = 2
};

/// Stands a story character on a container's origin. The adviser stands in for an id that is no character; the answer
/// is null only when even she or the template is missing.
namespace CharacterUtility
{
Ref<SceneObject> CreateCharacterHalf(Ref<SceneObject> container, int characterItemId);
/// For the right edge of a window.
Ref<SceneObject> CreateCharacterFull(Ref<SceneObject> container, int characterItemId);
Ref<SceneObject> CreateCharacterDialog(Ref<SceneObject> container, int characterItemId,
                                       CharacterImageOrientation orientation);
Ref<SceneObject> CreateCharacterCustom(Ref<SceneObject> container, int characterItemId, CharacterImageSize size,
                                       CharacterImageOrientation orientation, CharacterImageAlignment alignment,
                                       CharacterAnimationType animationType);

[[nodiscard]] Vec3 GetOffset(int characterItemId, CharacterImageSize size, CharacterImageOrientation orientation,
                             CharacterImageAlignment alignment);
} // namespace CharacterUtility
