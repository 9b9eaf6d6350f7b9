// CDateTimeCtrl: the date and time picker common control.
#pragma once
#include <panelframe/wnd.h>

class PANELFRAME_API CDateTimeCtrl : public CWnd {
  DECLARE_DYNAMIC(CDateTimeCtrl)

 public:
  CDateTimeCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // GDT_VALID with the time filled in, or GDT_NONE when a DTS_SHOWNONE
  // control shows no time.
  DWORD GetTime(LPSYSTEMTIME pTimeDest) const {
    return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
  }
  // NULL: no time (a DTS_SHOWNONE control).
  BOOL SetTime(const SYSTEMTIME* pTimeNew);
  // Each limit that is set: GDTR_MIN, GDTR_MAX.
  DWORD GetRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange) const;
  // A NULL limit is none.
  BOOL SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange);
  // A format of the control's own (L"dd MMM yyyy"); NULL for the default.
  BOOL SetFormat(LPCWSTR pstrFormat) {
    return static_cast<BOOL>(SendMessage(DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(pstrFormat)));
  }
};
