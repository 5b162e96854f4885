/*
 * Builds the instructions window's Qt widgets over an FrmHelp model. A row the player picks in
 * either list is written to that list's ListIndex before the model's click handler runs. sync()
 * then pushes the model's items, selection, text and colours back, with each list's signals
 * blocked so those writes never look like a pick.
 */
#include "windows/ui/FrmHelpView.h"

#include <QSignalBlocker>

#include "platform/qt/ControlSync.h"
#include "platform/Twips.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/VbColors.h"

namespace zub {
namespace {

// Sets the Base role, the background Qt paints behind list rows and edit text, so the model's
// BackColor shows there.
void setBase(QWidget& w, VbColor color) {
  QPalette palette = w.palette();
  palette.setColor(QPalette::Base, toQColor(color));
  w.setPalette(palette);
}

}  // namespace

FrmHelpView::FrmHelpView(FrmHelp& model, QWidget* parent) : PlacedFormView(model, parent), model_(model) {
  setFixedSize(twipsToPixels(model.Width), twipsToPixels(model.Height));
  setBackColor(*this, 0xC0C0C0);
  image1_ = new Logo(this);
  list1_ = new QListWidget(this);
  list2_ = new QListWidget(this);
  for (QListWidget* l : {list1_, list2_}) l->setFont(gameFont(QStringLiteral("Arial Black"), FrmHelp::kListFontSize, false, QFont::Black));
  text1_ = new QPlainTextEdit(this);
  text1_->setReadOnly(true);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setFont(gameFont(QStringLiteral("Arial"), FrmHelp::kTextFontSize));
  ok_ = new QPushButton(this);
  hotkeys_ = new QPushButton(this);
  for (QPushButton* b : {ok_, hotkeys_}) b->setFont(gameFont(QStringLiteral("Arial"), FrmHelp::kButtonFontSize, true));
  // Only a row the player picks counts; the view's own changes come with signals blocked.
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no row is current, so there is no choice to pass on.
    if (row < 0) return;
    model_.List1.ListIndex = row;
    model_.List1_Click();
  });
  connect(list2_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    model_.List2.ListIndex = row;
    model_.List2_Click();
  });
  connect(ok_, &QPushButton::clicked, this, [this] { model_.cmdOK_Click(); });
  connect(hotkeys_, &QPushButton::clicked, this, [this] { model_.Command1_Click(); });
  sync();
}

void FrmHelpView::syncList(QListWidget& view, const ListBox& model) {
  // Blocked for this scope, so clear(), addItems() and setCurrentRow() below do not run the
  // handlers above as if the player had picked.
  const QSignalBlocker block(view);
  QStringList items;
  for (const std::string& item : model.List) items << fromCp1252(item);
  QStringList shown;
  for (int i = 0; i < view.count(); ++i) shown << view.item(i)->text();
  // The list is rebuilt only when its items differ, since clear() also drops the current row.
  if (shown != items) {
    view.clear();
    view.addItems(items);
  }
  if (model.ListIndex < 0) {
    // Set outright: a list whose current row was never set makes its first row current when it
    // takes the focus, which would show that topic before the player picked it.
    view.setCurrentIndex(QModelIndex());
    view.clearSelection();
  } else if (view.currentRow() != model.ListIndex) {
    view.setCurrentRow(model.ListIndex);
  }
  setBase(view, model.BackColor);
  applyControl(view, model);
}

void FrmHelpView::sync() {
  PlacedFormView::sync();
  applyControl(*image1_, model_.Image1);
  syncList(*list1_, model_.List1);
  syncList(*list2_, model_.List2);
  QString text = fromCp1252(model_.Text1.Caption);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // a paragraph break in the box
  // The text is replaced only when it changes, so a sync with the same topic keeps the box where
  // the player scrolled it.
  if (text1_->toPlainText() != text) text1_->setPlainText(text);
  setBase(*text1_, model_.Text1.BackColor);
  applyControl(*text1_, model_.Text1);
  applyButton(*ok_, model_.cmdOK);
  applyButton(*hotkeys_, model_.Command1);
}

}  // namespace zub
