"""A virtual display on which the built programs run as they do on a player's desktop."""

import contextlib
import ctypes
import json
import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["CORVADO_BUILD"])


def wait_for(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return result


def say(driver, line):
    """The driver's answer to a line, once it has said that the line was done."""
    driver.stdin.write(line + "\n")
    driver.stdin.flush()
    answer = driver.stdout.readline().strip()
    if not answer.startswith("ok"):
        raise AssertionError(f"{line}: {answer}")
    return answer.removeprefix("ok").strip()


def place_of(driver, target, screen):
    """The driver's rectangle of the target, as x, y, width and height within a screen of that width and height; the
    whole screen where there is no target."""
    width, height = screen
    if not target:
        return 0, 0, width, height
    seen = json.loads(say(driver, f'tree "{target}"'))["objects"]
    if not seen:
        raise AssertionError(f"the driver sees nothing at {target}")
    # The one that a tap takes comes first, before what lies on it.
    x, y, block_width, block_height = seen[0]["rect"]
    left, top = max(x, 0), max(y, 0)
    return left, top, min(x + block_width, width) - left, min(y + block_height, height) - top


def shown_by(driver, place, shot):
    """What the driver shows now at that place, a row at a time as the display's dump holds it, from its shot into
    that file."""
    say(driver, f"shot {shot}")
    x, y, width, height = place
    return [row[4 * x:4 * (x + width)] for row in picture_file(shot)[y:y + height]]


class _PngImage(ctypes.Structure):
    _fields_ = [("opaque", ctypes.c_void_p), ("version", ctypes.c_uint32), ("width", ctypes.c_uint32),
                ("height", ctypes.c_uint32), ("format", ctypes.c_uint32), ("flags", ctypes.c_uint32),
                ("colormap_entries", ctypes.c_uint32), ("warning_or_error", ctypes.c_uint32),
                ("message", ctypes.c_char * 64)]


def picture_file(path):
    """The rows of a picture file, four bytes a pixel as the display dumps them: blue, green, red and its alpha."""
    png = ctypes.cdll.LoadLibrary("libpng16.so.16")
    image = _PngImage(version=1)
    if not png.png_image_begin_read_from_file(ctypes.byref(image), str(path).encode()):
        raise AssertionError(f"{path}: {image.message.decode()}")
    image.format = 0x13  # colour, alpha, blue first
    pixels = ctypes.create_string_buffer(4 * image.width * image.height)
    if not png.png_image_finish_read(ctypes.byref(image), None, pixels, 0, None):
        raise AssertionError(f"{path}: {image.message.decode()}")
    row = 4 * image.width
    return [pixels.raw[y * row:(y + 1) * row] for y in range(image.height)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("size", ctypes.c_long * 24)]


@contextlib.contextmanager
def x11_display(name):
    """The X library, and a connection of its own to the display of that name, which is closed after."""
    library = ctypes.cdll.LoadLibrary("libX11.so.6")
    library.XOpenDisplay.restype = ctypes.c_void_p
    library.XOpenDisplay.argtypes = [ctypes.c_char_p]
    library.XInternAtom.restype = ctypes.c_ulong
    library.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    library.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_Event)]
    library.XCloseDisplay.argtypes = [ctypes.c_void_p]
    library.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    library.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = library.XOpenDisplay(name.encode())
    if not display:
        raise AssertionError(f"cannot open the display {name}")
    try:
        yield library, display
    finally:
        library.XCloseDisplay(display)


class DesktopTest(unittest.TestCase):
    # The display that each test starts with; a test that opens displays of its own sizes starts with none.
    DISPLAY_SIZE = (1280, 1200)

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"
        self.display = None
        if self.DISPLAY_SIZE:
            self.open_display(*self.DISPLAY_SIZE)

    def open_display(self, width, height):
        """A display of that size in place of the one before, on which the programs started from now on show."""
        if self.display:
            self.display.terminate()
            self.display.wait(timeout=60)
        # A free display unless one is named, as on a machine where several people run these at once.
        chosen = [os.environ["CORVADO_DISPLAY"]] if "CORVADO_DISPLAY" in os.environ else []
        self.display = self.start("Xvfb", *chosen, "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-fbdir",
                                  self.folder, "-noreset", stdout=subprocess.PIPE)
        self.environment = {**os.environ, "DISPLAY": f":{int(self.display.stdout.readline())}",
                            "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "none"}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def launch(self, program, *arguments, **environment):
        """The program in its window, with these variables added to the display's."""
        self.game = self.start(BUILD / program, "--data", self.data, *arguments,
                               env={**self.environment, **environment})
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "Corvado").split()[-1]

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True, timeout=60,
                              capture_output=True, text=True).stdout

    def resize(self, width, height):
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, width, height,
                     "windowfocus", self.window)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def pixels(self, x, y, width=1):
        """A run of the display's pixels as (red, green, blue), from the dump that Xvfb keeps up to date."""
        row = self.rows(x, y, width, 1)[0]
        return [(red, green, blue) for blue, green, red in struct.iter_unpack("BBBx", row)]

    def rows(self, x, y, width, height):
        """A block of the display's pixels, a row at a time, four bytes a pixel: blue, green, red and one unused."""
        with open(self.folder / "Xvfb_screen0", "rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            header_size, bytes_per_line, colours = header[0], header[12], header[19]
            block = []
            for row in range(y, y + height):
                dump.seek(header_size + 12 * colours + row * bytes_per_line + 4 * x)
                block.append(dump.read(4 * width))
            return block

    def processor_seconds(self):
        fields = Path(f"/proc/{self.game.pid}/stat").read_text().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def ask_to_close(self, window):
        """As the close button of a window manager does: the window is asked, and may go on."""
        with x11_display(self.environment["DISPLAY"]) as (x11, display):
            event = _Event()
            event.client.type = 33  # ClientMessage
            event.client.window = int(window)
            event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
            event.client.format = 32
            event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))

    def destroy(self, window):
        """As another program can: the window is gone, without a word to the game first."""
        with x11_display(self.environment["DISPLAY"]) as (x11, display):
            x11.XDestroyWindow(display, int(window))
            x11.XSync(display, 0)

    def close_window(self):
        self.game.terminate()
        self.assertEqual(self.game.wait(timeout=60), 0)
