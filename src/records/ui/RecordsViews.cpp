/*
 * Registers one view factory for each records form, so the host can build a HighScoreView,
 * HSInfoView or InputBoxView for its model.
 */
#include "records/ui/RecordsViews.h"

#include "records/ui/HSInfoView.h"
#include "records/ui/HighScoreView.h"
#include "records/ui/InputBoxView.h"

namespace zub {

void registerRecordsViews(QtHost& host) {
  host.registerView<FrmHighScore>([](FrmHighScore& m) -> FormView* { return new HighScoreView(m); });
  host.registerView<FrmHSinfo>([](FrmHSinfo& m) -> FormView* { return new HSInfoView(m); });
  host.registerView<InputBox>([](InputBox& m) -> FormView* { return new InputBoxView(m); });
}

}  // namespace zub
