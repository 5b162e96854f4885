// zubupdate: started by the game after it downloaded a new version; puts it in place once the
// game has exited.
#include "windows/updater/ProgramSwap.h"

int main(int argc, char* argv[]) { return zub::updater::runUpdater(argc, argv); }
