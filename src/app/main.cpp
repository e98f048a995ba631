#include "Unit3.h"
#include "tamrik_application.h"

#include <memory>

// Qt's own fatal errors (no display, no platform plugin) abort inside the application's
// constructor, before any guard could show them.
int main(int argc, char** argv) {
    TamrikApplication app(argc, argv);
    // The window outlives the guard, so a failure that ends the event loop is shown in a box
    // owned by it.
    std::unique_ptr<TForm3> window;
    runGuarded([&window] {
        window = std::make_unique<TForm3>();
        window->show();
        QApplication::exec();
    });
    return 0;
}
