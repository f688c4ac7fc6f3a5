// Nothing to run: the program exists to be linked from one layer's library
// whole and the layers below it, so that a call into a layer above fails the
// build.
int main() { return 0; }
