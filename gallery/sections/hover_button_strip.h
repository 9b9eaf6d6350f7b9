// The gallery's hover-button bitmap: three 32 x 32 faces of a play button
// (normal, pressed, hovered) side by side.
#pragma once
#define IDB_GALLERY_HOVER_STRIP 3001
