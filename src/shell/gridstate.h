#pragma once
// The grid cells that the main window's editors remember between events.

// The channel-grid cell of the last double-click that opened the channel
// editor (written only).
extern int ChannelGridRow;
extern int ChannelGridCol;
// The FM-grid cell (row 1..100, column 1 or 2) on which the in-cell editor
// was last opened; a commit stores into this cell.
extern int FmGridRow;
extern int FmGridCol;

// All four back to 0 (start-up).
void ClearGridSelection();
