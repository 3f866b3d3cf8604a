#pragma once

#include "game/common/ServerRecords.h"

/// What "UIProfileSyncWindow" sets beside the device's profile. The window ends with exactly one of
/// PlayerProfileSyncManager's SyncServer(), SyncLocal() and AbandonChoice().
struct UIProfileSyncWindowContext
{
    PlayerProfileMetadata m_ServerProfile;
};
