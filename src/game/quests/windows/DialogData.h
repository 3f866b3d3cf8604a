#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

template <class T>
class Fields;

/// One line of a conversation, with the character items that stand at either side meanwhile; 0 for nobody.
struct DialogPhrase
{
    static void Describe(Fields<DialogPhrase>& fields);

    int m_Position = 0;
    int m_LeftPersonId = 0;
    int m_RightPersonId = 0;
    std::string m_LoaclizationKey;
    bool m_IsTextLeftPerson = false;
};

/// The conversation that one dialog quest plays.
struct Dialog
{
    static void Describe(Fields<Dialog>& fields);

    int m_QuestId = 0;
    std::vector<DialogPhrase> m_Phrases;
};

/// All conversations of the story.
class DialogData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/Settings/Dialogs";

    static void Describe(Fields<DialogData>& fields);

    std::vector<Dialog> m_Dialogs;
};
