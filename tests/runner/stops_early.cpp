// Not a test of the game: a program the test runner must count as failed.
// Its second test ends the process with status 0, as a careless call of
// exit() in the code under test would; the third never runs.
#include <gtest/gtest.h>

#include <cstdlib>

TEST(StopsEarly, First) { SUCCEED(); }

TEST(StopsEarly, Second) { std::exit(0); }

TEST(StopsEarly, Third) { FAIL() << "never reached"; }
