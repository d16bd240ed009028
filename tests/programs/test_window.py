import ctypes
import fcntl
import http.server
import os
import shutil
import socket
import sqlite3
import subprocess
import threading
import time
from pathlib import Path

from desktop import BUILD, DesktopTest, wait_for, x11_display

PAGE = (0x17, 0x23, 0x38)
BLACK = (0, 0, 0)
GLX_STENCIL_SIZE = 13
GLX_DEPTH_SIZE = 12
VISUAL_ID_MASK = 1


class _WindowAttributes(ctypes.Structure):
    # Only the fields up to the visual are read; the rest is room for what the server fills in.
    _fields_ = [("geometry", ctypes.c_int * 6), ("visual", ctypes.c_void_p), ("rest", ctypes.c_char * 256)]


class _VisualInfo(ctypes.Structure):
    _fields_ = [("visual", ctypes.c_void_p), ("visualid", ctypes.c_ulong), ("rest", ctypes.c_char * 64)]


def drawable_buffers(display_name, window):
    """The bits of depth and of stencil that OpenGL keeps beside the colours of the window's picture, as its visual
    gives them."""
    glx = ctypes.cdll.LoadLibrary("libGL.so.1")
    glx.glXGetConfig.argtypes = [ctypes.c_void_p, ctypes.POINTER(_VisualInfo), ctypes.c_int,
                                 ctypes.POINTER(ctypes.c_int)]
    with x11_display(display_name) as (x11, display):
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_WindowAttributes)]
        x11.XVisualIDFromVisual.restype = ctypes.c_ulong
        x11.XVisualIDFromVisual.argtypes = [ctypes.c_void_p]
        x11.XGetVisualInfo.restype = ctypes.POINTER(_VisualInfo)
        x11.XGetVisualInfo.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.POINTER(_VisualInfo),
                                       ctypes.POINTER(ctypes.c_int)]
        x11.XFree.argtypes = [ctypes.c_void_p]

        attributes = _WindowAttributes()
        assert x11.XGetWindowAttributes(display, int(window), ctypes.byref(attributes)), "no such window"
        wanted = _VisualInfo(visualid=x11.XVisualIDFromVisual(attributes.visual))
        count = ctypes.c_int()
        visual = x11.XGetVisualInfo(display, VISUAL_ID_MASK, ctypes.byref(wanted), ctypes.byref(count))
        assert visual and count.value == 1, "the window's visual is not listed"
        try:
            bits = {}
            for name, attribute in (("depth", GLX_DEPTH_SIZE), ("stencil", GLX_STENCIL_SIZE)):
                value = ctypes.c_int()
                assert glx.glXGetConfig(display, visual, attribute, ctypes.byref(value)) == 0, "no OpenGL visual"
                bits[name] = value.value
            return bits
        finally:
            x11.XFree(visual)


def waiting_connections(server):
    """How many connections the server's queue holds."""
    server.setblocking(False)
    count = 0
    try:
        while True:
            server.accept()[0].close()
            count += 1
    except BlockingIOError:
        return count


class Recorder(http.server.BaseHTTPRequestHandler):
    """A server that takes every request, answers that it was done, and notes its path. The game logs a session in
    only once the server has said that it holds the player's account."""

    def do_GET(self):
        self.answer()

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.answer()

    def answer(self):
        self.server.paths.append(self.path)
        self.send_response(200)
        answer = b'{"status":"updated"}'
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def log_message(self, *arguments):
        pass


class WindowTest(DesktopTest):
    def test_widgets_answer_mouse_and_keys_in_a_window_that_is_resized_and_minimised(self):
        self.launch("corvado-preview", "Widgets")
        self.resize(540, 1080)
        wait_for(lambda: self.pixels(535, 1075) == [PAGE], "the page")
        # The first frames at the new size may still show the old layout; a click on it would miss the button.
        wait_for(lambda: self.settled(0, 48, 540), "the layout to settle")

        receipt = (478, 28)
        before = self.pixels(*receipt)
        self.click(130, 48)
        wait_for(lambda: self.pixels(*receipt) != before, "the receipt")

        right_half_of_name = (300, 236, 80)
        before = self.pixels(*right_half_of_name)
        self.click(270, 236)
        self.xdotool("type", "Ada Marchetti of Mulberry Street")
        wait_for(lambda: self.pixels(*right_half_of_name) != before, "the typed name")

        self.resize(1000, 720)
        wait_for(lambda: self.pixels(100, 5) == [BLACK] and self.pixels(500, 5) == [PAGE], "bars beside the page")

        self.xdotool("windowunmap", "--sync", self.window)
        wait_for(self.rests, "the minimised game to rest")
        self.xdotool("windowmap", "--sync", self.window)
        wait_for(lambda: self.pixels(500, 5) == [PAGE], "the page to return")
        self.close_window()

    def test_the_window_keeps_its_pictures_colours_alone(self):
        # The game draws flat: a depth or stencil buffer beside the picture would only take memory, 9 MB at 1080x2160
        # in software OpenGL.
        self.launch("corvado-preview", "Widgets")
        self.assertEqual(drawable_buffers(self.environment["DISPLAY"], self.window), {"depth": 0, "stencil": 0})
        self.close_window()

    def test_the_game_moves_on_while_its_server_takes_requests_and_never_answers(self):
        # A business, whose workers walk in every frame.
        shutil.copytree(Path(__file__).resolve().parents[2] / "tests/saves/plays/chapter-1", self.data)
        # The system takes the connections into its queue; nobody ever reads them.
        with socket.create_server(("127.0.0.1", 0), backlog=64) as server:
            self.launch("corvado", "--server", f"http://127.0.0.1:{server.getsockname()[1]}")
            self.resize(540, 1080)
            # Each request waits 15 s for its answer. A frame that waited for one would hold the picture that long.
            longest_still = 0
            picture, since = self.picture(), time.monotonic()
            for _ in range(100):
                time.sleep(0.1)
                if (now := self.picture()) != picture:
                    picture, since = now, time.monotonic()
                longest_still = max(longest_still, time.monotonic() - since)
            self.assertLess(longest_still, 2)
            self.assertGreater(waiting_connections(server), 0)
            self.close_window()

    def test_a_minimised_game_logs_out_and_uploads_before_it_is_restored(self):
        shutil.copytree(Path(__file__).resolve().parents[2] / "tests/saves/plays/chapter-1", self.data)
        server = self.enterContext(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Recorder))
        server.paths = []
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.shutdown)
        self.launch("corvado", "--server", f"http://127.0.0.1:{server.server_address[1]}")

        def sent(name):
            return lambda: any(name in path for path in server.paths)

        # Only a business starts the session, so its save manager is there to handle the pause.
        wait_for(sent("LoginEventTrackingStream"), "the session's start")
        self.xdotool("windowunmap", "--sync", self.window)
        wait_for(sent("LogoutEventTrackingStream"), "the logout event", seconds=20)
        wait_for(sent("/saveJSON/"), "the upload", seconds=20)
        wait_for(self.rests, "the minimised game to rest")
        self.close_window()

    def test_a_machine_with_loopback_alone_is_offline_and_the_games_own_server_still_answers(self):
        if os.geteuid() != 0:
            self.skipTest("a network namespace of its own needs root")
        shutil.copytree(Path(__file__).resolve().parents[2] / "tests/saves/plays/chapter-1", self.data)
        # A namespace of its own has loopback alone, and the game runs in it as the shell's replacement.
        self.game = self.start("unshare", "--net", "sh", "-c", 'ip link set lo up && exec "$0" "$@"', BUILD / "corvado",
                               "--data", self.data, env=self.environment)
        log = self.data / "corvado.log"
        wait_for(lambda: log.exists() and "OnRewardedAdFailedEvent" in log.read_text(), "a video that cannot load")

        def logins():
            with sqlite3.connect(self.data / "server.db", timeout=10) as database:
                return database.execute("SELECT count(*) FROM events WHERE stream LIKE 'Login%'").fetchone()[0]

        wait_for(logins, "the session's start on the game's own server")
        self.close_window()

    def test_a_close_in_the_first_moment_ends_the_game(self):
        self.game = self.start(BUILD / "corvado", "--data", self.data, env=self.environment)
        # The first window that shows, as soon as it does.
        window = wait_for(lambda: self.windows("^Corvado$"), "the window", seconds=30)[0]
        self.ask_to_close(window)
        self.assertEqual(self.game.wait(timeout=30), 0)

    def test_a_window_destroyed_from_outside_ends_the_game_as_a_close_does(self):
        for delay in (0, 0.05, 0.1, 0.2, 3):
            with self.subTest(delay=delay):
                data = self.folder / f"data-{delay}"
                game = self.start(BUILD / "corvado", "--data", data, env=self.environment, stderr=subprocess.PIPE,
                                  text=True)
                window = wait_for(lambda: self.windows("^Corvado$"), "the window", seconds=30)[0]
                time.sleep(delay)
                self.destroy(window)
                self.assertEqual(game.wait(timeout=30), 0, game.stderr.read())
                self.assertFalse((data / "crashes.log").exists())
                # Whatever the game had to keep it wrote before it ended, as at a close.
                self.assertTrue((data / "preferences.json").exists())

    def test_a_data_folder_that_cannot_be_used_is_told_in_a_box(self):
        self.data.write_text("not a folder")
        self.tell_why_not_started("Cannot write to the data folder")

        self.data.unlink()
        (self.data / "saves").mkdir(parents=True)
        with open(self.data / ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self.tell_why_not_started("Another copy of the game is already using the data folder")

    def tell_why_not_started(self, reason):
        self.game = self.start(BUILD / "corvado", "--data", self.data, env=self.environment, stderr=subprocess.PIPE,
                               text=True)
        # The box waits for its button; a game that never showed one would never end on its own.
        self.addCleanup(self.game.kill)
        box = wait_for(lambda: self.named("Corvado cannot start"), "the box", seconds=30)

        def closed():
            # A close that comes before the box listens is not heard.
            self.ask_to_close(box)
            time.sleep(0.2)
            return self.game.poll() is not None

        wait_for(closed, "the box to close", seconds=30)
        self.assertEqual(self.game.returncode, 1)
        self.assertIn(reason, self.game.stderr.read())

    def windows(self, name):
        """Those that show, by a pattern of their names; none is no error."""
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=self.environment,
                              capture_output=True, text=True, timeout=60).stdout.split()

    def named(self, name):
        """The window that shows under that name, if there is one. A search by name misses the box, which has only the
        newer kind of name."""
        for window in subprocess.run(["xdotool", "search", "--onlyvisible", "--class", ""], env=self.environment,
                                     capture_output=True, text=True, timeout=60).stdout.split():
            if self.xdotool("getwindowname", window).strip() == name:
                return window
        return None

    def picture(self):
        """Every sixtieth row of the window."""
        return [self.pixels(0, y, 540) for y in range(0, 1080, 60)]

    def settled(self, x, y, width):
        before = self.pixels(x, y, width)
        time.sleep(0.3)
        return self.pixels(x, y, width) == before

    def rests(self):
        """At most 1 % of a core, over two seconds: the kernel counts processor time in hundredths of a second."""
        before = self.processor_seconds()
        time.sleep(2)
        return self.processor_seconds() - before <= 0.02
