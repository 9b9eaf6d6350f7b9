#pragma once

#include <functional>

// Answers the next system or framework dialog that opens on this thread (a
// message box, the file or folder dialog, a modal dialog of the
// application): a thread timer looks for it every 50 ms, runs prepare on it
// and presses the button. Used by the unattended run only.
class CDialogAnswer
{
public:
	CDialogAnswer(int nButton, std::function<void(HWND)> prepare = nullptr);
	~CDialogAnswer();
	int Answered() const { return m_nAnswered; }

private:
	static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
	void Look();

	int m_nButton;
	std::function<void(HWND)> m_prepare;
	UINT_PTR m_nTimer;
	HWND m_hOpenBefore[16];
	int m_nOpenBefore;
	int m_nAnswered;
};
