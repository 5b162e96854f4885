/*
 * Keeps the instructions window's state. Each time it opens, it refills two lists from the topic
 * table: numbers below 10 go to the first list, the rest to the second. A click shows the text of
 * the topic whose number matches the list index, offset by 10 for the second list, and clears the
 * other list's selection. HotKeys hides this window and opens the hot-keys card where it stood.
 */
#include "windows/FrmHelp.h"

#include "windows/HelpTopics.h"

namespace zub {
namespace {

void place(Label& l, int left, int top, int width, int height) {
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = height;
}

}  // namespace

FrmHelp::FrmHelp(Host& host, ScreenInfo screen)
    : frmHotkeys(host, *this, screen), host_(host), screen_(std::move(screen)) {
  Caption = "Zub! Instructions!";
  Width = 6180;
  Height = 6900;
  place(Image1, 1080, 100, 3750, 540);
  place(List1, 120, 720, 2895, 2760);
  place(List2, 3000, 720, 3135, 2760);
  place(Text1, 120, 3600, 6015, 2745);
  place(cmdOK, 1800, 6435, 1200, 375);
  place(Command1, 3120, 6435, 1200, 375);
  for (Label* l : {static_cast<Label*>(&List1), static_cast<Label*>(&List2), &Text1}) l->BackColor = 0xE0E0E0;
  List1.FontSize = List2.FontSize = kListFontSize;
  Text1.FontSize = kTextFontSize;
  cmdOK.FontSize = Command1.FontSize = kButtonFontSize;
  cmdOK.Caption = "OK";
  Command1.Caption = "HotKeys";
}

void FrmHelp::ShowModal() {
  // Unlike the other windows, it reloads on every call, so each opening starts fresh.
  Loaded = true;
  Form_Load();
  host_.showModal(*this);
}

void FrmHelp::Form_Load() {
  // A fresh window each time it opens: both lists filled, nothing selected, no text.
  List1.List.clear();
  List2.List.clear();
  // List order has to follow topic numbers. Topic 12 is List2's third item, at index 2, which
  // List2_Click maps back to 2 + 10 = 12.
  for (const HelpTopic& t : helpTopics()) (t.number < 10 ? List1 : List2).List.emplace_back(t.item);
  List1.ListIndex = List2.ListIndex = -1;
  Text1.Caption.clear();
  // Without screen info the window keeps its previous position.
  if (screen_) {
    const Placement p = placeOnScreen(screen_(), Width, Height, 0.5);
    Left = p.Left;
    Top = p.Top;
  }
  notify();
}

void FrmHelp::helper(std::int16_t num) {
  Text1.Caption.clear();
  for (const HelpTopic& t : helpTopics())
    if (t.number == num) Text1.Caption = t.text;
  notify();
}

// Clearing the other list's selection shows no topic of its own.
void FrmHelp::List1_Click() {
  helper(static_cast<std::int16_t>(List1.ListIndex));
  List2.ListIndex = -1;
  notify();
}

void FrmHelp::List2_Click() {
  helper(static_cast<std::int16_t>(List2.ListIndex + 10));
  List1.ListIndex = -1;
  notify();
}

void FrmHelp::cmdOK_Click() { Unload(); }

void FrmHelp::Command1_Click() {
  Hide();
  frmHotkeys.Show();  // opens where this window stood
  Unload();
}

}  // namespace zub
