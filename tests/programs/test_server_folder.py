import os
import random
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import BUILD, wait_for

# Permissions bind no administrator, so as root the programs run as nobody, for whom a folder can be read-only.
AS_PLAYER = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] if os.geteuid() == 0 else []


class ServerFolderTest(unittest.TestCase):
    """A server refuses to start, with one line on standard error, on a data folder that it cannot serve whole."""

    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
        self.data.mkdir()
        if AS_PLAYER:
            shutil.chown(self.data.parent, "nobody")
            shutil.chown(self.data, "nobody")

    def start(self, program, *arguments):
        process = self.enterContext(subprocess.Popen([*AS_PLAYER, BUILD / program, "--data", self.data, *arguments],
                                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                                     stderr=subprocess.PIPE, text=True, cwd="/"))
        self.addCleanup(process.kill)
        return process

    def serve(self):
        server = self.start("corvado-server", "--port", "0")
        self.assertTrue(server.stdout.readline().startswith("Listening on http://127.0.0.1:"))
        return server

    def assert_refused(self, reason):
        result = subprocess.run([*AS_PLAYER, BUILD / "corvado-server", "--data", self.data, "--port", "0"], cwd="/",
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(reason, result.stderr)
        self.assertEqual(result.stdout, "")

    def assert_game_plays_without_server(self, reason):
        game = subprocess.run([*AS_PLAYER, BUILD / "corvado-drive", "--data", self.data, "-"], input="wait 1\n",
                              cwd="/", capture_output=True, text=True, timeout=60)
        self.assertEqual(game.returncode, 0, game.stderr)
        self.assertIn(f"Playing without a server: {reason}", (self.data / "corvado.log").read_text())

    def make_database(self):
        server = self.serve()
        server.terminate()
        self.assertEqual(server.wait(timeout=30), 0)
        return self.data / "server.db"

    def test_a_database_whose_second_half_is_noise_is_refused(self):
        database = self.make_database()
        size = database.stat().st_size
        with database.open("r+b") as file:
            file.seek(size // 2)
            file.write(random.Random(7).randbytes(size - size // 2))
        self.assert_refused(f"The server's database {database} is damaged")
        self.assert_game_plays_without_server(f"The server's database {database} is damaged")

    def test_a_folder_or_a_database_that_cannot_be_written_is_refused(self):
        database = self.make_database()
        database.chmod(0o400)
        self.assert_refused(f"The server cannot write to its database {database}")
        self.assert_game_plays_without_server(f"The server cannot write to its database {database}")
        database.chmod(0o600)
        self.data.chmod(0o500)
        self.assert_refused(f"The server cannot write to its folder {self.data}")
        self.data.chmod(0o700)
        self.make_database()

    def test_a_second_server_on_a_served_folder_is_refused(self):
        self.serve()
        self.assert_refused(f"Another server is already serving the database {self.data / 'server.db'}")

    def test_the_games_own_server_and_a_standalone_one_keep_off_each_others_folder(self):
        game = self.start("corvado-drive", "-")
        print("wait 1", file=game.stdin, flush=True)
        self.assertEqual(game.stdout.readline(), "ok\n")
        self.assert_refused("Another server is already serving")
        game.stdin.close()
        self.assertEqual(game.wait(timeout=60), 0)

        self.serve()
        game = self.start("corvado-drive", "-")
        print("wait 1", file=game.stdin, flush=True)
        self.assertEqual(game.stdout.readline(), "ok\n")
        log = self.data / "corvado.log"
        wait_for(lambda: "Playing without a server: Another server is already serving" in log.read_text(),
                 "the game's word that it plays without its own server")


if __name__ == "__main__":
    unittest.main()
