#pragma once

// Gives a pipe on `fd` room for a megabyte where the system allows it (Linux), so that a long
// listing written into it stops for its reader once a megabyte rather than every 64 KiB: the
// 3,360 lines of every chart of 140 years are 28 MB. Anything else on `fd` is left as it is.
void widenPipe(int fd) noexcept;
