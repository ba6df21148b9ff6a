// `keywright serve`: the browser face. Serves the workbench page and its JSON interface on
// the loopback addresses until Ctrl-C or SIGTERM.
#pragma once

namespace web {

// argv[0] is "serve"; returns the program's exit status.
int runServeCommand(int argc, char** argv);

} // namespace web
