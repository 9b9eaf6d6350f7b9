#pragma once

// A user at the settings dialog, for the unattended run. A thread of its
// own waits for the dialog to open over the main dialog and works it with
// the mouse and the keyboard through the system's input queue, while the
// main thread sits in the dialog's DoModal: it checks what the General page
// shows, clicks into the user name and types a new one, and ends the dialog
// with Escape; or, going on, clears the check box, sets the grid on the
// Display page, looks at the Preview page and clicks OK.
class CSettingsUser
{
public:
	enum Ending { pressEscape, clickOK };

	struct Expected
	{
		LPCTSTR lpszShownUser;	// what the General page shows
		LPCTSTR lpszTypedUser;	// what the user types over it
		int nShownGrid;			// what the Display page shows (clickOK only)
		int nChosenGrid;		// and the user sets
		COLORREF crPreview;		// the colour the Preview page fills with
	};

	CSettingsUser(HWND hOwner, Ending ending, const Expected& expected);
	~CSettingsUser();

	// Waits for the user to finish: 0 when every step went as expected, else
	// the number of the step that did not (the user then closes the dialog).
	int Finish();

private:
	static DWORD WINAPI ThreadProc(LPVOID pParam);
	int Run();
	int Work(HWND hDialog);
	int WorkGeneralPage(HWND hDialog);
	int WorkOtherPages(HWND hDialog);

	HWND m_hOwner;
	DWORD m_nUiThread;
	Ending m_ending;
	Expected m_expected;
	HANDLE m_hThread;
	int m_nFailedStep;
	HWND m_hGeneralPage;
};
