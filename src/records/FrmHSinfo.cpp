/*
 * The model of the high-score entry window: the constructor lays out the labels in twips, Load
 * runs Form_Load only once per load, and the key and change handlers keep ':' and ';' out of both
 * boxes so the answers fit a name:score;quote record. OK stores the cleaned box text and Cancel
 * the fixed defaults, and both then hide and unload the window.
 */
#include "records/FrmHSinfo.h"

#include "records/HighScoreList.h"
#include "platform/Controls.h"

namespace zub {
namespace {

// The code an Enter key delivers to a key-press handler.
constexpr int kEnter = 13;

bool swallowed(int keyAscii) { return keyAscii == ':' || keyAscii == ';'; }

}  // namespace

FrmHSinfo::FrmHSinfo() {
  Caption = kCaption;
  Width = kClientWidth;
  Height = kClientHeight;
  Label3 = placedLabel("You have a High Score!!!", 840, 240, 3615, 495);
  Label3.BackStyle = 0;
  Image1 = placedLabel("", 120, 120, 480, 480);
  Label1 = placedLabel("Name:", 240, 1080, 855, 285);
  Label1.BackStyle = 0;
  namer = placedLabel("", 1200, 1080, 2895, 315);
  Label2 = placedLabel("Quote:", 240, 1560, 855, 285);
  Label2.BackStyle = 0;
  quote = placedLabel("", 1200, 1560, 4695, 315);
  OKButton = placedLabel("OK", 4680, 120, 1215, 375);
  CancelButton = placedLabel("Cancel", 4680, 600, 1215, 375);
}

void FrmHSinfo::Load() {
  if (Loaded) return;
  Loaded = true;
  Form_Load();
}

void FrmHSinfo::Form_Load() {
  namer.Caption.clear();
  quote.Caption.clear();
  // Reset on every load, so an answer from an earlier entry never carries over.
  EnteredName = kCancelName;
  EnteredQuote = kCancelQuote;
  // Skipped when no sound hook has been set.
  if (PlaySound) PlaySound(kOpeningSound);
}

void FrmHSinfo::OKButton_Click() {
  // Filtered once more, because the captions are public and may have been set without passing
  // through the change handlers.
  EnteredName = FileSafeField(namer.Caption);
  EnteredQuote = FileSafeField(quote.Caption);
  close();
}

void FrmHSinfo::CancelButton_Click() {
  EnteredName = kCancelName;
  EnteredQuote = kCancelQuote;
  close();
}

void FrmHSinfo::close() {
  Hide();
  Unload();
}

void FrmHSinfo::namer_KeyPress(int& keyAscii) {
  if (swallowed(keyAscii)) keyAscii = 0;
}

void FrmHSinfo::quote_KeyPress(int& keyAscii) {
  if (swallowed(keyAscii)) {
    keyAscii = 0;
  } else if (keyAscii == kEnter) {
    // Zeroed before OK runs, so the Enter never reaches the box as text.
    keyAscii = 0;
    OKButton_Click();
  }
}

void FrmHSinfo::namer_Change(const std::string& text) {
  // A paste of "Al:x;" shows as "Alx".
  namer.Caption = FileSafeField(text);
  notify();
}

void FrmHSinfo::quote_Change(const std::string& text) {
  quote.Caption = FileSafeField(text);
  notify();
}

}  // namespace zub
