// Prints the main window as the page shows it once the program has started:
// the window, its controls and their state, as the model describes them. The
// build puts it into the page, which builds and lays out its elements from it
// while the module is still on its way; the model itself then draws the
// pictures and has the last word on every control.

#include "app/main_window.h"
#include "control_description.h"

#include <clocale>
#include <iostream>

int main()
{
    // As in the page's module.
    std::setlocale(LC_ALL, "C.UTF-8");
    fringolab::Twedgefrm form;
    form.FormCreate();
    fringolab::ControlStates states;
    std::cout << R"({"appearance":)" << fringolab::describeAppearance() << R"(,"controls":)"
              << fringolab::describeControls(form) << R"(,"state":)" << states.changes(form) << "}\n";
}
