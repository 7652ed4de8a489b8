// Korvane: the desktop host with the game's content. The game takes no command line and no
// configuration file.
#include "content/Boot.h"
#include "host/desktop/DesktopHost.h"

int main()
{
    Host::DesktopHost host;
    return host.Run({Korvane::Content::Boot, Korvane::Content::BuildFrame});
}
