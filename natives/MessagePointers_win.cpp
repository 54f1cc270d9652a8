// The table of pointer-carrying messages.
#include "natives/MessagePointers_win.h"

namespace natives {
namespace {

struct PointerMessage {
    UINT message;
    PointerParameters parameters;
};

constexpr Pointer kNone = Pointer::None;
constexpr Pointer kOptional = Pointer::Optional;
constexpr Pointer kRequired = Pointer::Required;

// Messages below WM_USER with a system-wide meaning. The text messages that only read
// a text (WM_SETTEXT, EM_REPLACESEL, the LB_/CB_ string messages) are sent with a
// script text instead; list-box and combo-box "strings" are item data in owner-drawn
// lists, so numbers stay allowed for them.
const PointerMessage kPointerMessages[] = {
    {WM_CREATE, {kNone, kRequired}},
    {WM_SETTEXT, {kNone, kOptional}},  // 0: an empty text
    {WM_GETTEXT, {kNone, kRequired}},
    {WM_SETTINGCHANGE, {kNone, kOptional}},
    {WM_DEVMODECHANGE, {kNone, kOptional}},
    {WM_GETMINMAXINFO, {kNone, kRequired}},
    {WM_DRAWITEM, {kNone, kRequired}},
    {WM_MEASUREITEM, {kNone, kRequired}},
    {WM_DELETEITEM, {kNone, kRequired}},
    {WM_COMPAREITEM, {kNone, kRequired}},
    {WM_WINDOWPOSCHANGING, {kNone, kRequired}},
    {WM_WINDOWPOSCHANGED, {kNone, kRequired}},
    {WM_COPYDATA, {kNone, kRequired}},
    {WM_NOTIFY, {kNone, kRequired}},
    {WM_HELP, {kNone, kRequired}},
    {WM_STYLECHANGING, {kNone, kRequired}},
    {WM_STYLECHANGED, {kNone, kRequired}},
    {WM_NCCREATE, {kNone, kRequired}},
    {WM_NCCALCSIZE, {kNone, kRequired}},
    {WM_GETDLGCODE, {kNone, kOptional}},
    {EM_GETSEL, {kOptional, kOptional}},
    {EM_GETRECT, {kNone, kRequired}},
    {EM_SETRECT, {kNone, kRequired}},
    {EM_SETRECTNP, {kNone, kRequired}},
    {EM_REPLACESEL, {kNone, kRequired}},
    {EM_GETLINE, {kNone, kRequired}},
    {EM_SETTABSTOPS, {kNone, kOptional}},
    {EM_SETWORDBREAKPROC, {kNone, kOptional}},  // a code address
    {CB_GETEDITSEL, {kOptional, kOptional}},
    {CB_GETLBTEXT, {kNone, kRequired}},
    {CB_GETDROPPEDCONTROLRECT, {kNone, kRequired}},
    {CB_GETCOMBOBOXINFO, {kNone, kRequired}},
    {LB_GETTEXT, {kNone, kRequired}},
    {LB_SETTABSTOPS, {kNone, kOptional}},
    {LB_GETSELITEMS, {kNone, kRequired}},
    {LB_GETITEMRECT, {kNone, kRequired}},
    {WM_NEXTMENU, {kNone, kRequired}},
    {WM_SIZING, {kNone, kRequired}},
    {WM_MOVING, {kNone, kRequired}},
    {WM_MDICREATE, {kNone, kRequired}},
    {WM_MDIGETACTIVE, {kNone, kOptional}},
    {WM_ASKCBFORMATNAME, {kNone, kRequired}},
};

}  // namespace

PointerParameters PointerParametersOf(UINT message) {
    for (const PointerMessage& entry : kPointerMessages)
        if (entry.message == message) return entry.parameters;
    return {};
}

}  // namespace natives
