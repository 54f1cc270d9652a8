// The mouse handling shared by controls that show formatted text with links: the hand
// cursor over a link, the hovered link painted in its hover colour, "link" on release.
#pragma once
#include "toolkit/core/UIControl.h"

namespace DuiLib {

// `link` is the link under the event's mouse position (-1: none); `hoverLink` is the
// control's record of the hovered link, kept up to date here. True when the event was
// consumed and the control's base handling must not see it.
bool HandleLinkEvent(CControlUI& control, const TEventUI& event, int link, int& hoverLink);

}  // namespace DuiLib
