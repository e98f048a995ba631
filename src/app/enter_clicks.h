#pragma once

class QWidget;

// Enter on a focused push button clicks it, as Space does, the way a Windows dialog's buttons
// behave. No button becomes a default button: Enter elsewhere clicks nothing.
void clickButtonsOnEnter(QWidget* window);
