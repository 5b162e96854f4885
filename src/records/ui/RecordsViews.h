#pragma once
#include "platform/qt/QtHost.h"

namespace zub {

// Lets the host show the list window, the entry window and the input box of the records.
void registerRecordsViews(QtHost& host);

}  // namespace zub
