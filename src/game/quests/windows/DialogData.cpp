/*
 * Ties the members of the conversation asset to field names, nested from the asset through its
 * dialogs down to their phrases.
 */
#include "game/quests/windows/DialogData.h"

#include "engine/scene/Fields.h"

void DialogPhrase::Describe(Fields<DialogPhrase>& fields)
{
    fields.Optional("m_Position", &DialogPhrase::m_Position);
    fields.Optional("m_LeftPersonId", &DialogPhrase::m_LeftPersonId);
    fields.Optional("m_RightPersonId", &DialogPhrase::m_RightPersonId);
    fields.Optional("m_LoaclizationKey", &DialogPhrase::m_LoaclizationKey);
    fields.Optional("m_IsTextLeftPerson", &DialogPhrase::m_IsTextLeftPerson);
}

void Dialog::Describe(Fields<Dialog>& fields)
{
    fields.Optional("m_QuestId", &Dialog::m_QuestId);
    fields.Optional("m_Phrases", &Dialog::m_Phrases);
}

void DialogData::Describe(Fields<DialogData>& fields)
{
    fields.Optional("m_Dialogs", &DialogData::m_Dialogs);
}
// Only the asset is registered; dialogs and phrases are described as parts of it.
REGISTER_CLASS(DialogData);
