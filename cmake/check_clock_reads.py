"""Fails if a compiled file of the game outside its own clock reads the time of day or the time since the machine
started.

The layers' check keeps the engine's wall clock to src/game/foundation/time by its header; the standard library's
clocks and the C library's come with headers that every file has, so this looks at what the compiled files call, which
no alias or spelling hides.
"""

import re
import subprocess
import sys
from pathlib import Path

OWN_CLOCK = Path("src/game/foundation/time")
# Every way into the machine's clocks that a C++ program on Linux has, as the linker names it.
CLOCK_READS = re.compile(
    r"^(?:clock_gettime|gettimeofday|time|ftime|timespec_get|localtime(?:_r)?|gmtime(?:_r)?|mktime|timegm)$"
    r"|^(?:std::chrono::(?:_V2::)?|date::)\w+_clock::now\(\)"
    r"|^std::filesystem::(?:\w+::)*last_write_time\("
    r"|^engine::WallClock::"
)


def clock_reads(build):
    objects = build / "CMakeFiles" / "game.dir"
    compiled = [each for each in sorted(objects.rglob("*.o")) if OWN_CLOCK not in each.relative_to(objects).parents]
    listing = subprocess.run(["nm", "--undefined-only", "--demangle", "--print-file-name", *compiled],
                             capture_output=True, text=True, check=True)
    for line in listing.stdout.splitlines():
        file, _, symbol = line.partition(": ")
        symbol = symbol.strip().removeprefix("U ").strip()
        if CLOCK_READS.search(symbol):
            yield f"{Path(file).relative_to(objects).with_suffix('')}: calls {symbol}"


if __name__ == "__main__":
    found = list(clock_reads(Path(sys.argv[1])))
    if found:
        sys.exit("These read the machine's clock in place of GameClock:\n" + "\n".join(found))
