import os
import resource
import select
import shutil
import socket
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import BUILD

SOURCE = Path(__file__).resolve().parents[2]
# The usual soft limit, and for the game under test its hard limit as well, so that raising it gains nothing.
FILES = 1024
CALLERS = 1100


def listening_port(pid):
    """The port on which the process listens: its socket's own in the system's table."""
    sockets = {os.readlink(entry) for entry in Path(f"/proc/{pid}/fd").iterdir()}
    for line in Path("/proc/net/tcp").read_text().splitlines()[1:]:
        fields = line.split()
        local, state, inode = fields[1], fields[3], fields[9]
        if state == "0A" and f"socket:[{inode}]" in sockets:
            return int(local.split(":")[1], 16)
    raise AssertionError("the game has no server listening")


def open_file_limits(pid):
    for line in Path(f"/proc/{pid}/limits").read_text().splitlines():
        if line.startswith("Max open files"):
            return line.split()[3:5]
    raise AssertionError("the kernel tells no limit of open files")


class Game:
    """The play driver in conversation: each command is answered on a line of its own."""

    def __init__(self, test, data, files):
        def limit_files():
            resource.setrlimit(resource.RLIMIT_NOFILE, files)

        self.process = test.enterContext(
            subprocess.Popen([BUILD / "corvado-drive", "--data", data, "--seed", "1", "-"], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, preexec_fn=limit_files))
        test.addCleanup(self.process.kill)
        self.test = test

    def play(self, command, seconds=60):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], seconds)
        self.test.assertTrue(ready, f"the game did not answer {command} within {seconds} s")
        answer = self.process.stdout.readline().strip()
        self.test.assertTrue(answer.startswith("ok"), f"{command}: {answer}")
        return answer.removeprefix("ok").strip()


class OpenFilesTest(unittest.TestCase):
    def test_a_game_keeps_its_files_while_1100_callers_hold_its_servers_port(self):
        own = resource.getrlimit(resource.RLIMIT_NOFILE)
        if own[1] != resource.RLIM_INFINITY and own[1] < CALLERS + 100:
            self.skipTest(f"this process may open only {own[1]} files")
        resource.setrlimit(resource.RLIMIT_NOFILE, (own[1], own[1]))
        self.addCleanup(resource.setrlimit, resource.RLIMIT_NOFILE, own)

        data = Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
        shutil.copytree(SOURCE / "tests/saves/hollywoodnormal", data)
        game = Game(self, data, (FILES // 2, FILES))
        game.play("until-scene Scene_D3 20")
        game.play("until-gone LoadingScreen 30")
        chapter = game.play("state").split(",")[0]
        with self.subTest("its soft limit of open files is raised to its hard limit"):
            self.assertEqual(open_file_limits(game.process.pid), [str(FILES), str(FILES)])

        written = ("Game_save.dat", "Scene_D3_save.dat")
        before = {name: self.version(data / "saves" / name) for name in written}
        port = listening_port(game.process.pid)
        callers = []
        for _ in range(CALLERS):
            caller = socket.socket()
            caller.connect(("127.0.0.1", port))
            callers.append(caller)
        self.addCleanup(lambda: [caller.close() for caller in callers])

        # Leaving saves every file, and the business is read again from its file on the way back to it.
        game.play("minimise")
        game.play("restore")
        game.play("wait 1")
        game.play('tap "Settings Button"')
        game.play("until-scene SettingsScene")
        game.play("wait 1")
        game.play("back")
        game.play("until-scene Scene_D3 30")
        self.assertEqual(game.play("state").split(",")[0], chapter)
        self.assertEqual(game.play("faults"), "[]")
        for name in written:
            self.assertNotEqual(self.version(data / "saves" / name), before[name], f"{name} was not written")
        log = (data / "corvado.log").read_text()
        self.assertNotIn("Too many open files", log)
        with self.subTest("the callers that wait on its port take no turn from the game's own requests"):
            self.assertNotIn("request failed", log)

        game.play("quit")
        self.assertEqual(game.process.wait(timeout=30), 0)

    @staticmethod
    def version(file):
        if not file.exists():
            return None
        status = file.stat()
        return status.st_ino, status.st_mtime_ns


if __name__ == "__main__":
    unittest.main()
