// What the page calls: the program object and its windows' handlers by name, and the style
// table. Every call is guarded as the desktop programs' event loops are: an exception that
// reaches here is shown in the page's error box and the page goes on.

#include "page_windows.h"
#include "style_table.h"

#include <emscripten/bind.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

using emscripten::val;

namespace web {

namespace {

using tamrik::Segment;

// Program is the object the page constructs. It owns the main window and routes each page event,
// by handler name, to the behaviour method of the same name. Every call runs inside guarded, so a
// failure becomes a showError call on the page.
class Program {
public:
    // If building the window throws, main_ stays empty, and every later event reports through
    // window() that the main window failed to start. If FormCreate throws, the window stays in
    // place.
    explicit Program(val page) : page_(page) {
        guarded([&] {
            main_ = std::make_unique<MainWindow>(page);
            main_->behaviour().FormCreate();
        });
    }

    void mainEvent(const std::string& handler, int x, int y) {
        guarded([&] {
            behaviour::MainWindow& w = window().behaviour();
            // Image1MouseMove is the only main-window handler that takes the coordinates; every
            // other handler ignores x and y.
            if (handler == "Image1MouseMove")
                return w.Image1MouseMove(x, y);
            // A six-letter name ending in "Click" whose first letter is A to H picks a segment by
            // that letter's offset: "CClick" gives 'C' - 'A' = 2, and so Segment 2.
            if (handler.size() == 6 && handler.ends_with("Click") && handler[0] >= 'A' &&
                handler[0] <= 'H')
                return w.litPictureClick(static_cast<Segment>(handler[0] - 'A'));
            // Built once, on the first call. A name in no table reaches find, which throws
            // invalid_argument, and guarded shows it.
            static const std::map<std::string, void (behaviour::MainWindow::*)()> handlers = {
                {"Button1Click", &behaviour::MainWindow::Button1Click},
                {"Memo1Click", &behaviour::MainWindow::Memo1Click},
                {"Memo2Click", &behaviour::MainWindow::Memo2Click},
                {"Image1Click", &behaviour::MainWindow::Image1Click},
                {"Timer1Timer", &behaviour::MainWindow::Timer1Timer},
                {"Button2Click", &behaviour::MainWindow::Button2Click},
                {"Button4Click", &behaviour::MainWindow::Button4Click},
                {"Image2Click", &behaviour::MainWindow::Image2Click},
                {"FormClose", &behaviour::MainWindow::FormClose},
            };
            (w.*find(handlers, handler))();
        });
    }

    // id is the index that openPicker gave the window. picker() throws out_of_range for any other
    // id.
    void pickerEvent(int id, const std::string& handler, int x) {
        guarded([&] {
            behaviour::ElementPicker& p = window().picker(id).behaviour();
            if (handler == "Image1MouseMove")
                return p.Image1MouseMove(x);
            if (handler == "Image2MouseMove")
                return p.Image2MouseMove(x);
            // The page's FormClose goes to closing, the same step that PickerWindow::closeWindow
            // runs.
            static const std::map<std::string, void (behaviour::ElementPicker::*)()> handlers = {
                {"Timer1Timer", &behaviour::ElementPicker::Timer1Timer},
                {"Image1Click", &behaviour::ElementPicker::Image1Click},
                {"Image2Click", &behaviour::ElementPicker::Image2Click},
                {"Button1Click", &behaviour::ElementPicker::Button1Click},
                {"FormClose", &behaviour::ElementPicker::closing},
            };
            (p.*find(handlers, handler))();
        });
    }

    void aboutEvent(int id, const std::string& handler) {
        guarded([&] {
            behaviour::AboutWindow& a = window().about(id).behaviour();
            static const std::map<std::string, void (behaviour::AboutWindow::*)()> handlers = {
                {"Button1Click", &behaviour::AboutWindow::Button1Click},
                {"Label3Click", &behaviour::AboutWindow::Label3Click},
            };
            (a.*find(handlers, handler))();
        });
    }

    // Drops the memo's kept lines, so the next count or read takes the page's current text.
    void arrayTextEdited() {
        guarded([&] { window().arrayTextEdited(); });
    }

private:
    // find returns the member-function pointer for name, or throws invalid_argument naming the
    // handler, so a misspelt event is shown rather than ignored.
    template <typename Handler>
    static Handler find(const std::map<std::string, Handler>& handlers, const std::string& name) {
        const auto it = handlers.find(name);
        if (it == handlers.end())
            throw std::invalid_argument("no handler " + name);
        return it->second;
    }

    // window() gives every event a single check that construction succeeded, instead of a null
    // dereference.
    MainWindow& window() {
        if (!main_)
            throw std::logic_error("the main window failed to start");
        return *main_;
    }

    // As the desktop programs show a failure: the exception's message, or an empty one for a
    // thrown value that is no exception.
    void guarded(const std::function<void()>& work) {
        // The std::exception catch comes first so that its message is kept; any other thrown value
        // is shown with an empty message.
        try {
            work();
        } catch (const std::exception& e) {
            page_.call<void>("showError", std::string(e.what()));
        } catch (...) {
            page_.call<void>("showError", std::string());
        }
    }

    // The page's program object, which offers showError. It is copied in here, and MainWindow is
    // given its own handle to it.
    val page_;
    std::unique_ptr<MainWindow> main_;
};

} // namespace

} // namespace web

// Exposes Program to the page with a constructor that takes the page object, and exposes
// styleTable as a free function.
EMSCRIPTEN_BINDINGS(tamrik) {
    emscripten::class_<web::Program>("Program")
        .constructor<val>()
        .function("mainEvent", &web::Program::mainEvent)
        .function("pickerEvent", &web::Program::pickerEvent)
        .function("aboutEvent", &web::Program::aboutEvent)
        .function("arrayTextEdited", &web::Program::arrayTextEdited);
    emscripten::function("styleTable", &web::styleTable);
}
