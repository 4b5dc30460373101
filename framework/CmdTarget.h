#pragma once
#include "framework/MessageMap.h"
#include "framework/Object.h"

// Something that handles commands: windows, documents and the application.
class CCmdTarget : public CObject {
public:
    // Looks for a handler of the command (code 0) or control notification
    // in this target's message map; runs it when `execute` is set.
    virtual bool OnCmdMsg(UINT id, UINT code, bool execute);

    // The handler of a window message in this target's map, or null.
    const MessageEntry* FindMessageEntry(UINT message) const { return FindEntry(EntryKind::Message, message); }
    // The entry of a message's kind (Message or Key) in this target's map, the
    // most derived first, or null.
    const MessageEntry* FindEntry(EntryKind kind, UINT message) const;

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
};
