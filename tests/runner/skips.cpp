// Not a test of the game: a program the test runner must count as failed.
// Every test runs and none fails, but one skips, and a test that skips
// checks nothing while the summary still says the program passed.
#include <gtest/gtest.h>

TEST(Skips, First) { SUCCEED(); }

TEST(Skips, Second) { GTEST_SKIP() << "its inputs are missing"; }
