// SettingsUser.cpp: a user at the settings dialog, for the unattended run.
// The thread touches windows only through their handles (messages, input),
// never the dialog's or the pages' objects, which belong to the main thread.
//

#include "pch.h"
#include "resource.h"
#include "SettingsUser.h"

#include <functional>

namespace
{

// Steps, in order; Finish reports the first that failed.
enum Step
{
	stepOpened = 1,		// the dialog opened over the main dialog, its parent (Apply is on)
	stepPageShown,		// the General page is shown, enabled, without its caption
	stepPageData,		// it shows what the host put into the page's members
	stepClickedIn,		// a click into the user name gives it the focus
	stepTyped,			// typing there changes it
	stepUnchecked,		// a click on the check box clears it
	stepDisplayPage,	// a click on "Display" in the tree shows that page
	stepGrid,			// the grid slider shows the host's value and takes a new one
	stepPreview,		// a click on "Preview" shows the view in the fill colour
	stepEnded,			// Escape or a click on OK ends the dialog
};

// Polls until the condition holds, for at most five seconds.
bool WaitFor(const std::function<bool()>& condition)
{
	for (int i = 0; i < 250; ++i)
	{
		if (condition())
			return true;
		::Sleep(20);
	}
	return false;
}

// Mouse input through the input queue, as the mouse makes it, at a point
// of the screen.
void SendMouse(POINT pt, DWORD dwFlags)
{
	const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
	const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
	INPUT input = {};
	input.type = INPUT_MOUSE;
	// Absolute positions run from 0 to 65535 across the primary screen; the
	// system takes pixel x * 65536 / cxScreen, rounded down, so round up.
	input.mi.dx = (pt.x * 65536 + cxScreen - 1) / cxScreen;
	input.mi.dy = (pt.y * 65536 + cyScreen - 1) / cyScreen;
	input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | dwFlags;
	::SendInput(1, &input, sizeof(INPUT));
}

// A press and release of the left button at a point of the window (client
// coordinates). The pointer goes there first and the button waits until the
// system has it there: a window that has just opened under the pointer's
// old place can report that place after the move, and a press sent with the
// move would land there (on the OK button the last run clicked).
void ClickAt(HWND hWnd, POINT pt)
{
	::ClientToScreen(hWnd, &pt);
	for (int i = 0; i < 10; ++i)
	{
		SendMouse(pt, MOUSEEVENTF_MOVE);
		::Sleep(50);
		POINT ptNow;
		if (::GetCursorPos(&ptNow) && ptNow.x == pt.x && ptNow.y == pt.y)
			break;
	}
	SendMouse(pt, MOUSEEVENTF_LEFTDOWN);
	SendMouse(pt, MOUSEEVENTF_LEFTUP);
}

void ClickCentre(HWND hWnd)
{
	RECT rect;
	::GetClientRect(hWnd, &rect);
	ClickAt(hWnd, POINT{rect.right / 2, rect.bottom / 2});
}

// A key press and release, to the window with the focus.
void PressKey(WORD nVirtualKey)
{
	INPUT inputs[2] = {};
	for (INPUT& input : inputs)
	{
		input.type = INPUT_KEYBOARD;
		input.ki.wVk = nVirtualKey;
		input.ki.wScan = static_cast<WORD>(::MapVirtualKey(nVirtualKey, MAPVK_VK_TO_VSC));
	}
	inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
	::SendInput(2, inputs, sizeof(INPUT));
}

// Small letters only: their keys, unshifted, type them.
void Type(LPCTSTR lpszText)
{
	for (LPCTSTR p = lpszText; *p != 0; ++p)
		PressKey(static_cast<WORD>(_totupper(*p)));
}

CString TextOf(HWND hWnd)
{
	CString strText;
	const int nLength = ::GetWindowTextLength(hWnd);
	::GetWindowText(hWnd, strText.GetBuffer(nLength + 1), nLength + 1);
	strText.ReleaseBuffer();
	return strText;
}

HWND FocusOf(DWORD nThread)
{
	GUITHREADINFO info = {};
	info.cbSize = sizeof(info);
	return ::GetGUIThreadInfo(nThread, &info) ? info.hwndFocus : nullptr;
}

struct DialogSearch
{
	HWND hOwner;
	HWND hFound;
};

BOOL CALLBACK FindOwnedDialog(HWND hWnd, LPARAM lParam)
{
	DialogSearch* pSearch = reinterpret_cast<DialogSearch*>(lParam);
	TCHAR szClass[16] = {};
	::GetClassName(hWnd, szClass, 16);
	if (lstrcmp(szClass, _T("#32770")) == 0 && ::IsWindowVisible(hWnd) && ::IsWindowEnabled(hWnd) &&
		TextOf(hWnd) == _T("Settings"))
	{
		pSearch->hFound = ::GetWindow(hWnd, GW_OWNER) == pSearch->hOwner ? hWnd : nullptr;
		return FALSE;
	}
	return TRUE;
}

// The settings dialog's child that holds a control (a page).
HWND PageWith(HWND hDialog, int nControl)
{
	for (HWND hChild = ::GetWindow(hDialog, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
		if (::GetDlgItem(hChild, nControl) != nullptr)
			return hChild;
	return nullptr;
}

HWND ChildOfClass(HWND hDialog, LPCTSTR lpszClass)
{
	return ::FindWindowEx(hDialog, nullptr, lpszClass, nullptr);
}

// The tree's item with the text, at any depth.
HTREEITEM FindItem(HWND hTree, HTREEITEM hFirst, LPCTSTR lpszText)
{
	for (HTREEITEM hItem = hFirst; hItem != nullptr; hItem = TreeView_GetNextSibling(hTree, hItem))
	{
		TCHAR szText[64] = {};
		TVITEM item = {};
		item.mask = TVIF_TEXT;
		item.hItem = hItem;
		item.pszText = szText;
		item.cchTextMax = _countof(szText);
		if (TreeView_GetItem(hTree, &item) && lstrcmpi(szText, lpszText) == 0)
			return hItem;
		if (HTREEITEM hFound = FindItem(hTree, TreeView_GetChild(hTree, hItem), lpszText))
			return hFound;
	}
	return nullptr;
}

// A click on the tree's item, as a user picks a page.
bool ClickItem(HWND hTree, LPCTSTR lpszText)
{
	HTREEITEM hItem = FindItem(hTree, TreeView_GetRoot(hTree), lpszText);
	if (hItem == nullptr)
		return false;
	TreeView_EnsureVisible(hTree, hItem);
	RECT rect;
	if (!TreeView_GetItemRect(hTree, hItem, &rect, TRUE))
		return false;
	ClickAt(hTree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
	return true;
}

// The colour the user sees at a point of the dialog, children included.
COLORREF PixelAt(HWND hDialog, POINT pt)
{
	HDC hdc = ::GetDCEx(hDialog, nullptr, DCX_CACHE);
	const COLORREF cr = ::GetPixel(hdc, pt.x, pt.y);
	::ReleaseDC(hDialog, hdc);
	return cr;
}

}  // namespace

CSettingsUser::CSettingsUser(HWND hOwner, Ending ending, const Expected& expected)
	: m_hOwner(hOwner)
	, m_nUiThread(::GetWindowThreadProcessId(hOwner, nullptr))
	, m_ending(ending)
	, m_expected(expected)
	, m_nFailedStep(0)
	, m_hGeneralPage(nullptr)
{
	m_hThread = ::CreateThread(nullptr, 0, &CSettingsUser::ThreadProc, this, 0, nullptr);
}

CSettingsUser::~CSettingsUser()
{
	Finish();
}

int CSettingsUser::Finish()
{
	if (m_hThread == nullptr)
		return m_nFailedStep;
	// The thread may still be sending to a window of this one: answer it
	// while waiting.
	const DWORD nStart = ::GetTickCount();
	while (::MsgWaitForMultipleObjects(1, &m_hThread, FALSE, 10000, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1 &&
		::GetTickCount() - nStart < 10000)
	{
		MSG msg;
		::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
	}
	if (::WaitForSingleObject(m_hThread, 0) != WAIT_OBJECT_0)
		return stepEnded;	// the user is stuck: the thread is left to the end of the process
	::CloseHandle(m_hThread);
	m_hThread = nullptr;
	return m_nFailedStep;
}

DWORD WINAPI CSettingsUser::ThreadProc(LPVOID pParam)
{
	CSettingsUser* pUser = static_cast<CSettingsUser*>(pParam);
	pUser->m_nFailedStep = pUser->Run();
	return 0;
}

int CSettingsUser::Run()
{
	DialogSearch search = {m_hOwner, nullptr};
	if (!WaitFor([&] {
			::EnumThreadWindows(m_nUiThread, FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
			return search.hFound != nullptr;
		}))
		return stepOpened;
	const int nFailed = Work(search.hFound);
	// What failed must not keep the main thread in the modal loop.
	if (nFailed != 0)
		::PostMessage(search.hFound, WM_CLOSE, 0, 0);
	return nFailed;
}

int CSettingsUser::Work(HWND hDialog)
{
	// The user starts once the dialog waits for input.
	DWORD_PTR nResult;
	::SendMessageTimeout(hDialog, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &nResult);
	// Without a parent the dialog disables its Apply button (which it keeps
	// hidden): this one has the main dialog as its parent.
	if (!::IsWindowEnabled(::GetDlgItem(hDialog, ID_SETTINGS_APPLY)))
		return stepOpened;
	if (int nFailed = WorkGeneralPage(hDialog))
		return nFailed;
	if (m_ending == clickOK)
	{
		if (int nFailed = WorkOtherPages(hDialog))
			return nFailed;
		ClickCentre(::GetDlgItem(hDialog, IDOK));
	}
	else
	{
		PressKey(VK_ESCAPE);	// the focus is in the page's edit
	}
	return WaitFor([&] { return !::IsWindow(hDialog); }) ? 0 : stepEnded;
}

int CSettingsUser::WorkGeneralPage(HWND hDialog)
{
	m_hGeneralPage = PageWith(hDialog, IDC_USER);
	if (m_hGeneralPage == nullptr || !::IsWindowVisible(m_hGeneralPage) || !::IsWindowEnabled(m_hGeneralPage) ||
		(::GetWindowLong(m_hGeneralPage, GWL_STYLE) & WS_CAPTION) != 0)
		return stepPageShown;
	const HWND hUser = ::GetDlgItem(m_hGeneralPage, IDC_USER);
	const HWND hAutosave = ::GetDlgItem(m_hGeneralPage, IDC_AUTOSAVE);
	if (TextOf(hUser) != m_expected.lpszShownUser || ::SendMessage(hAutosave, BM_GETCHECK, 0, 0) != BST_CHECKED)
		return stepPageData;

	// Only an enabled page lets the click through to its edit.
	ClickCentre(hUser);
	if (!WaitFor([&] { return FocusOf(m_nUiThread) == hUser; }))
		return stepClickedIn;
	PressKey(VK_END);
	for (int i = TextOf(hUser).GetLength(); i > 0; --i)
		PressKey(VK_BACK);
	Type(m_expected.lpszTypedUser);
	if (!WaitFor([&] { return TextOf(hUser) == m_expected.lpszTypedUser; }))
		return stepTyped;
	return 0;
}

int CSettingsUser::WorkOtherPages(HWND hDialog)
{
	const HWND hAutosave = ::GetDlgItem(m_hGeneralPage, IDC_AUTOSAVE);
	ClickCentre(hAutosave);
	if (!WaitFor([&] { return ::SendMessage(hAutosave, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }))
		return stepUnchecked;

	const HWND hTree = ChildOfClass(hDialog, WC_TREEVIEW);
	HWND hDisplayPage = nullptr;
	if (hTree == nullptr || !ClickItem(hTree, _T("Display")) ||
		!WaitFor([&] {
			hDisplayPage = PageWith(hDialog, IDC_GRID);
			return hDisplayPage != nullptr && ::IsWindowVisible(hDisplayPage);
		}))
		return stepDisplayPage;
	const HWND hGrid = ::GetDlgItem(hDisplayPage, IDC_GRID);
	if (::SendMessage(hGrid, TBM_GETPOS, 0, 0) != m_expected.nShownGrid)
		return stepGrid;
	::SendMessage(hGrid, TBM_SETPOS, TRUE, m_expected.nChosenGrid);

	// The view fills the page's place, inside a margin of 20 pixels.
	RECT rectPage;
	::GetWindowRect(m_hGeneralPage, &rectPage);
	::MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rectPage), 2);
	const POINT ptInside = {rectPage.left + 30, rectPage.top + 30};
	if (!ClickItem(hTree, _T("Preview")) ||
		!WaitFor([&] { return PixelAt(hDialog, ptInside) == PanelkitGdiColour(m_expected.crPreview); }))
		return stepPreview;
	return 0;
}
