#include "framework/CmdTarget.h"

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    static const MessageEntry entries[] = {{EntryKind::Message, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

bool CCmdTarget::OnCmdMsg(UINT id, UINT code, bool execute)
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageEntry* e = map->entries; e->call; ++e) {
            bool match = e->id == id &&
                ((e->kind == EntryKind::Command && code == 0) ||
                 (e->kind == EntryKind::Notify && e->code == code));
            if (!match)
                continue;
            if (execute)
                e->call(this, 0, 0);
            return true;
        }
    }
    return false;
}

const MessageEntry* CCmdTarget::FindEntry(EntryKind kind, UINT message) const
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr)
        for (const MessageEntry* e = map->entries; e->call; ++e)
            if (e->kind == kind && e->message == message)
                return e;
    return nullptr;
}
