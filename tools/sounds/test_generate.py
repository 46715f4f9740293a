"""The placeholder sounds: valid files, one recognisable tone per name, loops that join without a
click, stable output, a refused bad list, and bundle sounds filled in by the bundle builder."""
import contextlib
import io
import itertools
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import generate  # noqa: E402

LIST = os.path.join(HERE, "sounds.json")
BUNDLER = os.path.join(HERE, "..", "bundles", "build.py")


def samples(data):
    with wave.open(io.BytesIO(data)) as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2
        frames = w.readframes(w.getnframes())
        return w.getframerate(), list(struct.unpack(f"<{len(frames) // 2}h", frames))


def pitch(values, rate):
    """Zero crossings per second, halved: the frequency of the strongest partial, roughly."""
    crossings = sum(1 for a, b in zip(values, values[1:]) if (a < 0) != (b < 0))
    return crossings * rate / 2 / len(values)


def run_generator(*args):
    err = io.StringIO()
    argv = sys.argv
    sys.argv = ["generate.py", *args]
    try:
        with contextlib.redirect_stderr(err):
            generate.main()
        return None
    except SystemExit as e:
        return str(e.code)
    finally:
        sys.argv = argv


class Generator(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(LIST, encoding="utf-8") as f:
            cls.listing = json.load(f)
        cls.out = tempfile.TemporaryDirectory()
        assert run_generator("--list", LIST, "--out", cls.out.name) is None
        cls.files = {}
        for kind, names in cls.listing.items():
            for name in names:
                with open(os.path.join(cls.out.name, name + ".wav"), "rb") as f:
                    cls.files[name] = (kind, f.read())

    @classmethod
    def tearDownClass(cls):
        cls.out.cleanup()

    def test_every_listed_sound_is_a_playable_file_of_its_kind(self):
        seconds = {"effects": (0.05, 0.7), "loops": (0.9, 2.1), "music": (2.0, 10.0)}
        for name, (kind, data) in self.files.items():
            rate, values = samples(data)
            low, high = seconds[kind]
            self.assertTrue(low <= len(values) / rate <= high, f"{name}: {len(values) / rate:.2f} s")
            self.assertGreater(max(abs(v) for v in values), 8000, f"{name} is near silent")
            self.assertLess(max(abs(v) for v in values), 32767, f"{name} clips")

    def test_no_two_effects_share_both_length_and_pitch(self):
        traits = {}
        for name, (kind, data) in self.files.items():
            if kind == "effects":
                rate, values = samples(data)
                traits[name] = (len(values) / rate, pitch(values, rate))
        for a, b in itertools.combinations(traits, 2):
            (la, pa), (lb, pb) = traits[a], traits[b]
            alike = abs(la - lb) < 0.02 * max(la, lb) and abs(pa - pb) < 0.03 * max(pa, pb)
            self.assertFalse(alike, f"{a} and {b} sound the same")

    def test_rewards_ring_higher_than_failures(self):
        pairs = [("Sounds/Play_coin_sfx", "Sounds/snd_qd_OvenBurnt"),
                 ("Sounds/Win-Game", "Sounds/POP_LOSE_sfx"),
                 ("Sounds/snd_DiamondGain", "Sounds/error_violet"),
                 ("Sounds/key_collect", "Sounds/Play_trash_sfx")]
        for bright, dark in pairs:
            self.assertGreater(pitch(*reversed(samples(generate.sound_bytes(bright)))),
                               pitch(*reversed(samples(generate.sound_bytes(dark)))), f"{bright} vs {dark}")

    def test_loops_and_music_join_without_a_click(self):
        for name, (kind, data) in self.files.items():
            if kind == "effects":
                continue
            _, values = samples(data)
            largest_step = max(abs(b - a) for a, b in zip(values, values[1:]))
            self.assertLessEqual(abs(values[0] - values[-1]), largest_step, name)

    def test_output_is_stable_and_a_rebuild_rewrites_nothing(self):
        self.assertEqual(generate.sound_bytes("Sounds/snd_CoinClick"), generate.sound_bytes("Sounds/snd_CoinClick"))
        with tempfile.TemporaryDirectory() as out:
            small = os.path.join(out, "small.json")
            with open(small, "w") as f:
                json.dump({"effects": ["Sounds/snd_CoinClick", "Sounds/snd_BtnClose"]}, f)
            self.assertIsNone(run_generator("--list", small, "--out", out))
            path = os.path.join(out, "Sounds/snd_CoinClick.wav")
            os.utime(path, (1, 1))
            self.assertIsNone(run_generator("--list", small, "--out", out))
            self.assertEqual(os.stat(path).st_mtime, 1)
            with open(path, "rb") as f:
                self.assertEqual(f.read(), self.files["Sounds/snd_CoinClick"][1])

    def test_a_bad_list_is_refused_with_its_name(self):
        cases = ['{"effects": "Sounds/a"}', '{"effects": ["../outside"]}', '{"voices": []}', "[1, 2]", "{"]
        for text in cases:
            with tempfile.TemporaryDirectory() as d:
                bad = os.path.join(d, "bad.json")
                with open(bad, "w") as f:
                    f.write(text)
                error = run_generator("--list", bad, "--out", os.path.join(d, "out"))
                self.assertIsNotNone(error, text)
                self.assertIn("bad.json", error, text)
                self.assertFalse(os.path.exists(os.path.join(d, "out")), text)


class BundleSounds(unittest.TestCase):
    def pack(self, manifest, files=()):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        folder = os.path.join(self.tmp.name, "src", "res9")
        os.makedirs(folder)
        with open(os.path.join(folder, "bundle.json"), "w") as f:
            json.dump(manifest, f)
        for path, data in files:
            os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
            with open(os.path.join(folder, path), "wb") as f:
                f.write(data)
        out = os.path.join(self.tmp.name, "out")
        env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
        return subprocess.run([sys.executable, BUNDLER, "--source", os.path.join(self.tmp.name, "src"), "--out", out],
                              capture_output=True, text=True, env=env), out

    def bundle_entries(self, out):
        with zipfile.ZipFile(os.path.join(out, "host", "res9.zip")) as outer:
            inner = zipfile.ZipFile(io.BytesIO(outer.read("res9")))
            return {n: inner.read(n) for n in inner.namelist()}

    def test_a_missing_sound_is_synthesised_and_a_present_one_kept(self):
        own = generate.sound_bytes("mine")
        done, out = self.pack({"sounds": {"hiss": "sounds/hiss.wav", "mine": "sounds/mine.wav"}},
                              [("sounds/mine.wav", own)])
        self.assertEqual(done.returncode, 0, done.stderr)
        entries = self.bundle_entries(out)
        self.assertEqual(entries["sounds/mine.wav"], own)
        self.assertEqual(entries["sounds/hiss.wav"], generate.sound_bytes("res9/hiss"))
        rate, values = samples(entries["sounds/hiss.wav"])
        self.assertEqual(rate, generate.RATE)
        self.assertGreater(len(values), 0)

    def test_a_missing_file_that_cannot_be_synthesised_stops_the_build(self):
        cases = [({"sounds": {"hiss": "sounds/hiss.ogg"}}, "hiss"),
                 ({"sounds": {"hiss": "../hiss.wav"}}, "hiss"),
                 ({"templates": {"Duck1": "templates/Duck1.json"}}, "Duck1")]
        for manifest, named in cases:
            done, out = self.pack(manifest)
            self.assertNotEqual(done.returncode, 0, manifest)
            self.assertIn(named, done.stderr, manifest)
            self.assertFalse(os.path.exists(os.path.join(out, "host", "res9.zip")), manifest)


if __name__ == "__main__":
    unittest.main()
