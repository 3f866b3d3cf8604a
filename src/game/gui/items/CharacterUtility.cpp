/*
 * Builds a character figure inside a container. The Half, Full and Dialog functions are presets
 * that all end in CreateCharacterCustom(), which looks up the character, loads a template, places
 * it by GetOffset(), mirrors it if needed and tells it which picture to display. The item id thus
 * selects the template, the offset and the picture.
 */
#include "game/gui/items/CharacterUtility.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "game/common/ToolsScene.h"
#include "game/common/ids/CharacterIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/items/UICharacter.h"

namespace
{
using Size = CharacterImageSize;
using Orientation = CharacterImageOrientation;
using Alignment = CharacterImageAlignment;

/// By the character's item id.
constexpr std::pair<int, float> RIGHT_ALIGNMENT_X_OFFSET[]{
    {381, -43}, {382, -22}, {383, -51}, {384, 10},  {385, -48},   {483, -89},  {484, -16}, {485, -5},
    {486, -36}, {487, -65}, {488, -14}, {489, -30}, {1794, -117}, {1795, -24}, {2720, -94}};

Ptr<SceneObject> LoadTemplate(int characterItemId, Size size, CharacterAnimationType animationType)
{
    // Autodetect leaves the choice to the run options; the other two values override them.
    const bool animated = animationType == CharacterAnimationType::Autodetect
                              ? RunOptions::Container().AnimatedCharacters.GetValue()
                              : animationType == CharacterAnimationType::Animated;
    // For Half and id 381 the path ends in Half/Animated/000381. When nothing is found there, the
    // shared Default template of the same size is used instead.
    if (animated)
        if (const auto own = DynamicContentProvider::Load<SceneObject>(
                Format("Prefabs/Characters/{0}/Animated/{1:D6}", EnumName(size), characterItemId)))
            return own;
    return DynamicContentProvider::Load<SceneObject>(Format("Prefabs/Characters/{0}/Default", EnumName(size)));
}
} // namespace

Ref<SceneObject> CharacterUtility::CreateCharacterHalf(Ref<SceneObject> container, int characterItemId)
{
    return CreateCharacterCustom(container, characterItemId, Size::Half, Orientation::Default, Alignment::Center,
                                 CharacterAnimationType::Autodetect);
}

Ref<SceneObject> CharacterUtility::CreateCharacterFull(Ref<SceneObject> container, int characterItemId)
{
    // The one preset with right alignment, and so the one that can get an offset from the table.
    return CreateCharacterCustom(container, characterItemId, Size::Full, Orientation::Default, Alignment::Right,
                                 CharacterAnimationType::Autodetect);
}

Ref<SceneObject> CharacterUtility::CreateCharacterDialog(Ref<SceneObject> container, int characterItemId,
                                                         Orientation orientation)
{
    return CreateCharacterCustom(container, characterItemId, Size::Full, orientation, Alignment::Center,
                                 CharacterAnimationType::Autodetect);
}

Ref<SceneObject> CharacterUtility::CreateCharacterCustom(Ref<SceneObject> container, int characterItemId, Size size,
                                                         Orientation orientation, Alignment alignment,
                                                         CharacterAnimationType animationType)
{
    const CharacterItem* character = FindItem<CharacterItem>(characterItemId);
    if (!character)
        character = FindItem<CharacterItem>(CharacterIds::kAdviser);
    if (!character)
        return nullptr;
    // Template and offset go by the id that was asked for, while the picture below goes by the
    // character that was found.
    const Ref<SceneObject> figure = Tools::Instantiate(LoadTemplate(characterItemId, size, animationType), container,
                                                       GetOffset(characterItemId, size, orientation, alignment));
    if (!figure)
        return nullptr;

    // Mirrors when the wanted side is not the one the picture was drawn for: art that looks left
    // is flipped for LookRight, art that looks right for LookLeft. Default matches neither, so it
    // leaves the art as drawn.
    const bool mirrored = orientation == (character->m_lookToLeft ? Orientation::LookRight : Orientation::LookLeft);
    figure->SetLocalScale({mirrored ? -1 : 1, 1, 1});
    if (const Ref<UICharacter> picture = figure->GetComponent<UICharacter>())
        picture->Display(character->m_itemId);
    // The whole figure takes the container's layer, children included, so the container must not
    // be null.
    figure->SetLayerRecursively(container->Layer());
    return figure;
}

Vec3 CharacterUtility::GetOffset(int characterItemId, Size size, Orientation orientation, Alignment alignment)
{
    // The table was made for this one combination. There id 381 moves 43 units left and 384 moves
    // 10 right; an id that is not listed, or any other combination, stays on the container's
    // origin.
    if (size == Size::Full && orientation == Orientation::Default && alignment == Alignment::Right)
        for (const auto& [id, offset] : RIGHT_ALIGNMENT_X_OFFSET)
            if (id == characterItemId)
                return {offset, 0, 0};
    return Vec3(0);
}
