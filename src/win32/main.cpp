#include "Unit3.h"

#include "error_box.h"

#include <commctrl.h>

// The program's entry: the main window and the message loop. Arguments and the command line
// are ignored; the exit code is 0 on every path, a failure included (it is shown first).
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return win32::guarded(
        [] {
            const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                                ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
            InitCommonControlsEx(&controls);

            TForm3 window;
            window.show();
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                if (win32::handleDialogKeys(message))
                    continue;
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            return 0;
        },
        0);
}
