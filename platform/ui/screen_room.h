#pragma once
// The room a window has on the smallest screen of the offices, 1366×768 with a taskbar: 728
// pixels high with the window's frame (its caption and borders, about 40 pixels on the
// cashiers' workstations), so at most 688 pixels for what the window shows.

namespace zur::ui {

inline constexpr int kScreenRoomHeight = 728;
inline constexpr int kFrameHeight = 40;
inline constexpr int kClientRoomHeight = kScreenRoomHeight - kFrameHeight;

}  // namespace zur::ui
