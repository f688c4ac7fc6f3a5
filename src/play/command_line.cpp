/*
 * Answers the command line from its first argument alone: the reply goes to the streams passed in,
 * and the result is an exit status, or -1 when there is no argument to answer.
 */
#include "play/command_line.h"

#include <string>

#include "build_info.h"

namespace {

// GLOAMDECK_HOMEPAGE must be a string literal, since it is joined to its neighbours at compile
// time.
const char kHelp[] =
    "Usage: gloamdeck [OPTION]\n"
    "A dungeon puzzle game played like a patience: seven columns of seven\n"
    "squares of encounters, and the hero meets only the bottom square of a column.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "With no option the game opens its window; its keys are on its help screen\n"
    "(H) and in gloamdeck(6). An installed game keeps its saved files in\n"
    "$XDG_DATA_HOME/gloamdeck/Data/ (by default ~/.local/share/gloamdeck/Data/);\n"
    "a copy with its gfx/ folder beside it keeps them in Data/ beside itself.\n"
    "\n"
    "Home page: " GLOAMDECK_HOMEPAGE "\n";

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  // Every path through the body returns, so "--help --version" prints just the help.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kHelp, out);
      return 0;
    }
    if (argument == "--version") {
      std::fputs("gloamdeck " GLOAMDECK_VERSION "\n", out);
      return 0;
    }
    // A lone "-" has size 1 and so counts as an unexpected argument.
    const bool option = argument.size() > 1 && argument[0] == '-';
    std::fprintf(err, "gloamdeck: %s '%s'\nTry 'gloamdeck --help' for more information.\n",
                 option ? "unknown option" : "unexpected argument", argument.c_str());
    return 2;
  }
  // Negative, so it can't be mistaken for the statuses 0 and 2 above.
  return -1;
}
