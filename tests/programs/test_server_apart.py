import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import BUILD

SOURCE = Path(__file__).resolve().parents[2]


class ServerApartTest(unittest.TestCase):
    def test_a_racketeering_ended_by_the_invite_button_is_collected_at_once_on_a_server_of_its_own(self):
        with tempfile.TemporaryDirectory() as folder:
            data = Path(folder) / "game"
            shutil.copytree(SOURCE / "tests/saves/clans-boss", data)
            with subprocess.Popen([BUILD / "corvado-server", "--data", Path(folder) / "server", "--port", "0"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
                try:
                    address = server.stdout.readline().removeprefix("Listening on ").strip()
                    self.assertTrue(address.startswith("http://127.0.0.1:"), address)
                    # The play starts the racketeering, ends it with the Invite button and collects it, on the server's
                    # own clock, which has not moved.
                    play = subprocess.run([BUILD / "corvado-drive", "--data", data, "--server", address,
                                           SOURCE / "tests/play/clans/racketeering.play"],
                                          capture_output=True, text=True, timeout=120)
                    self.assertEqual(play.returncode, 0, play.stdout + play.stderr[-2000:])
                finally:
                    server.kill()


if __name__ == "__main__":
    unittest.main()
