#pragma once
// The Qt side of a window model: a dialog that redraws its model and closes when the model hides.
// Enter presses the button that has the focus, in every window, as a click on it does.
#include <QDialog>

#include "platform/Form.h"
#include "platform/qt/ModelView.h"

namespace zub {

class FormView : public QDialog, public ModelView {
 public:
  FormView(Form& form, QWidget* parent = nullptr);
  ~FormView() override;

  // Redraws the whole window from the model; the base puts the caption, place and visibility.
  void sync() override;
  Form& form() { return form_; }
  void setVisible(bool visible) override;

 protected:
  // The close box: by default the model unloads; windows with a Cancel road override it.
  virtual void closeBox() { form_.Unload(); }
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Form& form_;
};

}  // namespace zub
