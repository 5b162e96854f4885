#pragma once
// Puts a control model (a label, button or text box) on its widget. Every window's view uses
// these, so all draw their models the same way: text always plain, twips to pixels, VB colours.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "platform/Controls.h"
#include "platform/qt/ControlLabel.h"

namespace zub {

void applyGeometry(QWidget& view, int left, int top, int width, int height);  // twips
void applyFontSize(QWidget& view, double points);                            // 0 keeps the view's own
void applyColours(QLabel& view, VbColor fore, VbColor back, int backStyle);
void applyCaption(QLabel& view, const std::string& caption);  // Windows-1252, shown as plain text

// Place, size, font size, enabled state and visibility.
void applyControl(QWidget& view, const Label& model);
// As applyControl, plus the caption, colours, back style and border of a label.
void applyLabel(ControlLabel& view, const Label& model);
// As applyControl, plus the caption of a button or the text of a text box (set only when it differs).
void applyButton(QAbstractButton& view, const Label& model);
void applyTextBox(QLineEdit& view, const Label& model);

}  // namespace zub
