#pragma once

#include <QIcon>

// The program icon at every size it is drawn at; every window carries it.
QIcon programIcon();
