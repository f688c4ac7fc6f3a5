// The command line: what each argument list prints, where, and the code
// the program ends with.
#include "play/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "build_info.h"

namespace {

// A stream that collects what is written to it.
struct Captured {
  char* text = nullptr;
  size_t size = 0;
  // The declaration order matters: text and size are initialised first, because open_memstream
  // keeps their addresses and fills them in later.
  std::FILE* stream = open_memstream(&text, &size);
  std::string Take() {
    // Closing flushes the stream, and only then do text and size describe everything written. The
    // buffer belongs to the caller, hence the free; call Take once per object.
    std::fclose(stream);
    std::string taken(text, size);
    std::free(text);
    return taken;
  }
};

TEST(CommandLineTest, EachArgumentListPrintsWhereItShouldAndEndsWithItsCode) {
  const std::string tryHelp = "Try 'gloamdeck --help' for more information.\n";
  struct Case {
    std::vector<const char*> arguments;
    int code;
    std::string outStart, err;
  };
  // The first argument decides: "--help --fullscreen" ends with 0, the reverse order with 2. A
  // lone "-" and an empty string count as arguments, not options. No argument at all gives -1 and
  // prints nothing.
  const Case cases[] = {
      {{}, -1, "", ""},
      {{"--version"}, 0, "gloamdeck " GLOAMDECK_VERSION "\n", ""},
      {{"--help"}, 0, "Usage: gloamdeck [OPTION]\n", ""},
      {{"-h"}, 0, "Usage: gloamdeck [OPTION]\n", ""},
      {{"--help", "--fullscreen"}, 0, "Usage: gloamdeck [OPTION]\n", ""},
      {{"--fullscreen"}, 2, "", "gloamdeck: unknown option '--fullscreen'\n" + tryHelp},
      {{"--fullscreen", "--help"}, 2, "", "gloamdeck: unknown option '--fullscreen'\n" + tryHelp},
      {{"-v"}, 2, "", "gloamdeck: unknown option '-v'\n" + tryHelp},
      {{"--version=2"}, 2, "", "gloamdeck: unknown option '--version=2'\n" + tryHelp},
      {{"DGDP.dat"}, 2, "", "gloamdeck: unexpected argument 'DGDP.dat'\n" + tryHelp},
      {{"-"}, 2, "", "gloamdeck: unexpected argument '-'\n" + tryHelp},
      {{""}, 2, "", "gloamdeck: unexpected argument ''\n" + tryHelp},
  };
  for (const Case& c : cases) {
    // The name is a full path, yet the expected messages say plain "gloamdeck", so they must not
    // be built from argv[0].
    std::vector<const char*> argv = {"/usr/games/gloamdeck"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    Captured out, err;
    EXPECT_EQ(RunCommandLine(static_cast<int>(argv.size()), argv.data(), out.stream, err.stream), c.code);
    const std::string printed = out.Take();
    EXPECT_EQ(printed.substr(0, c.outStart.size()), c.outStart);
    // An empty outStart matches any text in the prefix check above, so this one catches output
    // where none is due.
    EXPECT_EQ(printed.empty(), c.outStart.empty());
    EXPECT_EQ(err.Take(), c.err);
  }
}

TEST(CommandLineTest, TheHelpNamesTheOptionsTheSavesAndTheHomePage) {
  const char* argv[] = {"gloamdeck", "--help"};
  Captured out, err;
  ASSERT_EQ(RunCommandLine(2, argv, out.stream, err.stream), 0);
  const std::string help = out.Take();
  // The variable name is expected literally, not expanded to a directory.
  for (const std::string& part : {std::string("--version"), std::string("$XDG_DATA_HOME/gloamdeck/Data/"),
                                  std::string("Home page: ") + GLOAMDECK_HOMEPAGE + "\n"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
  EXPECT_EQ(err.Take(), "");
}

}  // namespace
