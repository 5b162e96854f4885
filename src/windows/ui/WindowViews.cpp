/*
 * Registers one view factory per window model with the host, so each model is drawn by its own
 * view class.
 */
#include "windows/ui/WindowViews.h"

#include <QFont>

#include "windows/ui/FrmAboutView.h"
#include "windows/ui/FrmHelpView.h"
#include "windows/ui/FrmHotkeysView.h"
#include "windows/ui/FrmUpdateView.h"

namespace zub {

// Each lambda builds a new view bound to the model it is handed and returns it to the host as a
// FormView.
void registerWindowViews(QtHost& host) {
  host.registerView<FrmUpdate>([](FrmUpdate& m) -> FormView* { return new FrmUpdateView(m); });
  host.registerView<FrmAbout>([](FrmAbout& m) -> FormView* { return new FrmAboutView(m); });
  host.registerView<FrmHelp>([](FrmHelp& m) -> FormView* { return new FrmHelpView(m); });
  host.registerView<FrmHotkeys>([](FrmHotkeys& m) -> FormView* { return new FrmHotkeysView(m); });
}

}  // namespace zub
