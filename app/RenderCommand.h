#pragma once

// The program run with arguments: writes the charts they ask for, or says on standard error
// why it cannot. Shows no window and needs no display. Returns the exit status: 0 when done,
// 1 when the output could not be written (an existing file is then left as it was), 2 for
// arguments the program does not take.
int runCommandLine(int argc, char* argv[]);
