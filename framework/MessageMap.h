#pragma once
#include <windows.h>

// Typed message maps: each class lists its handlers in a static table of
// entries; the macros below write the entries, and the compiler checks each
// handler's signature where its entry is.
class CCmdTarget;

using MessageThunk = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

// Key entries see a key before the window it is for has it (see
// CWinApp::PreTranslateMessage); their thunk gets the MSG as lParam.
enum class EntryKind { Message, Command, Notify, Key };

struct MessageEntry {
    EntryKind kind;
    UINT message;   // window message (Message and Key entries)
    UINT code;      // notification code (Notify entries)
    UINT id;        // command or control id (Command and Notify entries)
    MessageThunk call;  // null ends a table
};

struct MessageMap {
    const MessageMap* (*base)();  // null at the root
    const MessageEntry* entries;
};

#define DECLARE_MESSAGE_MAP()                                           \
protected:                                                              \
    static const MessageMap* GetThisMessageMap();                       \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(cls, baseCls)                                 \
    const MessageMap* cls::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* cls::GetThisMessageMap()                          \
    {                                                                   \
        using ThisClass [[maybe_unused]] = cls;                                        \
        using TheBaseClass = baseCls;                                   \
        static const MessageEntry entries[] = {

#define END_MESSAGE_MAP()                                               \
            {EntryKind::Message, 0, 0, 0, nullptr}};                    \
        static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                    \
    }

#define MM_SELF(t) static_cast<ThisClass*>(t)

// void fn()
#define ON_COMMAND(id, fn)                                              \
    {EntryKind::Command, WM_COMMAND, 0, (id),                           \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { MM_SELF(t)->fn(); return 0; }},

// void fn(), for a notification code sent by control id
#define ON_CONTROL(code, id, fn)                                        \
    {EntryKind::Notify, WM_COMMAND, (code), (id),                       \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { MM_SELF(t)->fn(); return 0; }},

#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)

// int OnCreate(LPCREATESTRUCTA cs)
#define ON_WM_CREATE()                                                  \
    {EntryKind::Message, WM_CREATE, 0, 0,                               \
     [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT {                   \
         return MM_SELF(t)->OnCreate(reinterpret_cast<LPCREATESTRUCTA>(l)); }},

// BOOL OnEraseBkgnd(CDC* dc)
#define ON_WM_ERASEBKGND()                                              \
    {EntryKind::Message, WM_ERASEBKGND, 0, 0,                           \
     [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT {                   \
         CDC dc(reinterpret_cast<HDC>(w));                              \
         return MM_SELF(t)->OnEraseBkgnd(&dc); }},

// void OnDestroy()
#define ON_WM_DESTROY()                                                 \
    {EntryKind::Message, WM_DESTROY, 0, 0,                              \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { MM_SELF(t)->OnDestroy(); return 0; }},

// void OnGetMinMaxInfo(MINMAXINFO* info)
#define ON_WM_GETMINMAXINFO()                                           \
    {EntryKind::Message, WM_GETMINMAXINFO, 0, 0,                        \
     [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT {                   \
         MM_SELF(t)->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(l)); return 0; }},

// void OnSize(UINT type, int cx, int cy)
#define ON_WM_SIZE()                                                    \
    {EntryKind::Message, WM_SIZE, 0, 0,                                 \
     [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                 \
         MM_SELF(t)->OnSize(static_cast<UINT>(w), LOWORD(l), HIWORD(l)); return 0; }},

// void OnLButtonDown(UINT flags, POINT point)
#define ON_WM_LBUTTONDOWN()                                             \
    {EntryKind::Message, WM_LBUTTONDOWN, 0, 0,                          \
     [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                 \
         MM_SELF(t)->OnLButtonDown(static_cast<UINT>(w),                \
                                   POINT{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))}); \
         return 0; }},

// void OnSetFocus(HWND previous)
#define ON_WM_SETFOCUS()                                                \
    {EntryKind::Message, WM_SETFOCUS, 0, 0,                             \
     [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT {                   \
         MM_SELF(t)->OnSetFocus(reinterpret_cast<HWND>(w)); return 0; }},

// void OnActivate(UINT state, HWND other, bool minimized)
#define ON_WM_ACTIVATE()                                                \
    {EntryKind::Message, WM_ACTIVATE, 0, 0,                             \
     [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                 \
         MM_SELF(t)->OnActivate(LOWORD(w), reinterpret_cast<HWND>(l), HIWORD(w) != 0); return 0; }},

// void OnClose()
#define ON_WM_CLOSE()                                                   \
    {EntryKind::Message, WM_CLOSE, 0, 0,                                \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { MM_SELF(t)->OnClose(); return 0; }},

// void OnInitMenuPopup(HMENU popup, UINT index, bool systemMenu)
#define ON_WM_INITMENUPOPUP()                                           \
    {EntryKind::Message, WM_INITMENUPOPUP, 0, 0,                        \
     [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                 \
         MM_SELF(t)->OnInitMenuPopup(reinterpret_cast<HMENU>(w), LOWORD(l), HIWORD(l) != 0); return 0; }},

// void OnPaint()
#define ON_WM_PAINT()                                                   \
    {EntryKind::Message, WM_PAINT, 0, 0,                                \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { MM_SELF(t)->OnPaint(); return 0; }},

// void OnPrintClient(CDC* dc, UINT flags)
#define ON_WM_PRINTCLIENT()                                             \
    {EntryKind::Message, WM_PRINTCLIENT, 0, 0,                          \
     [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                 \
         CDC dc(reinterpret_cast<HDC>(w));                              \
         MM_SELF(t)->OnPrintClient(&dc, static_cast<UINT>(l)); return 0; }},

// BOOL OnInitDialog(); its answer is the dialog procedure's own: FALSE
// when the handler set the focus itself.
#define ON_WM_INITDIALOG()                                              \
    {EntryKind::Message, WM_INITDIALOG, 0, 0,                           \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { return MM_SELF(t)->OnInitDialog(); }},

// bool fn(UINT key, LPARAM keyData, HWND focus): a WM_KEYDOWN for this
// window or any window inside it (`focus`), before that window has it;
// true when fn took the key, which then goes no further.
#define ON_KEYDOWN_WITHIN(fn) ON_KEY_WITHIN(WM_KEYDOWN, fn)
// bool fn(UINT character, LPARAM keyData, HWND focus): a WM_CHAR, likewise.
#define ON_CHAR_WITHIN(fn) ON_KEY_WITHIN(WM_CHAR, fn)

#define ON_KEY_WITHIN(message, fn)                                      \
    {EntryKind::Key, (message), 0, 0,                                   \
     [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT {                   \
         const MSG* key = reinterpret_cast<const MSG*>(l);              \
         return MM_SELF(t)->fn(static_cast<UINT>(key->wParam), key->lParam, key->hwnd); }},

// LRESULT fn(WPARAM wParam, LPARAM lParam), for a message of our own
#define ON_MESSAGE(message, fn)                                         \
    {EntryKind::Message, (message), 0, 0,                               \
     [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT { return MM_SELF(t)->fn(w, l); }},
