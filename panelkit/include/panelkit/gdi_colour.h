// PanelkitGdiColour: a Panelkit colour as GDI takes it.
//
// The colours Panelkit hands out (CColourPicker's GetColour, GetBkColour and
// GetTextColour, the COLOUR_ messages' wParam, CColourPopup's table,
// CColorScheme's GetColorScheme) are COLORREF words whose top byte is 0xFF:
// Panelkit uses it to tell a table colour from one the colour dialog gave.
// GDI reads that byte as palette flags, and Wine draws such a word as black.
// Clear it before any drawing call:
//
//   dc.FillSolidRect(rect, PanelkitGdiColour(m_picker.GetColour()));
//   CBrush brush(PanelkitGdiColour(scheme[i]));
//
// Keep the full word where it goes back to Panelkit (SetColour, DDX).
#pragma once

#include <windows.h>

// The red, green and blue of c, with the top byte cleared.
constexpr COLORREF PanelkitGdiColour(COLORREF c) { return c & 0x00FFFFFF; }
