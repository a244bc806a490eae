#!/usr/bin/env python3
"""Measures the built music and effects as SDL2_mixer plays them, and fails on a breach."""

import argparse
import ctypes
import ctypes.util
import itertools
import math
import os
import queue
import statistics
import sys
from array import array
from collections.abc import Callable, Iterator
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from assetbuild import audio
from assetbuild.jobs import ASSETS, read_toml
from assetbuild.synth import RATE

# What the mix must keep to. Loudness is in LUFS: a tune's average, an effect's loudest 0.1 s. An effect
# peaks under the limiter's ceiling of -1 dBFS, so that alone it plays as its file has it.
LIMITS = {
    "music": {"seconds": (40, 120), "loudness": (-19.5, -17), "peak": (-22, -3)},
    "effect": {"seconds": (0.05, 2.5), "loudness": (-14, -7), "peak": (-22, -1)},
}
MEDIAN_EFFECT_PEAK = (-9, -0.5)
# The game mixes each sound at a quarter of its volume, and its limiter brings the sum back up below full
# scale. A sum that went over even that headroom would clip before the limiter could turn it down.
MIXER_HEADROOM = 20 * math.log10(4)
LONGEST_LEAD_MS = 20
LONGEST_GAP_MS = 1
LOUDEST_CLICK = 1.0
CLOSEST_LIKENESS = 0.98


class Mixer:
    """SDL2_mixer in the game's format, running as fast as it can with no sound card."""

    def __init__(self):
        os.environ.update(
            SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.devnull, SDL_DISKAUDIODELAY="0"
        )
        self._lib = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer-2.0"))
        self._lib.SDL_LogSetOutputFunction(None, None)
        self._lib.Mix_LoadWAV.restype = self._lib.Mix_LoadMUS.restype = ctypes.c_void_p

    def record(self, path: Path, kind: str, loops: bool, frames: int) -> array:
        """The first `frames` stereo frames that come out once the file is started."""
        lib, repeats, signed_16_bits = self._lib, -1 if loops else 0, 0x8010
        if lib.Mix_OpenAudio(RATE, signed_16_bits, 2, 4096) != 0:
            raise RuntimeError("SDL2_mixer does not open")
        load = lib.Mix_LoadMUS if kind == "music" else lib.Mix_LoadWAV
        sound = ctypes.c_void_p(load(bytes(path)))
        if not sound:
            raise RuntimeError(f"SDL2_mixer cannot load {path}")
        if kind == "music":
            samples = self._capture(lambda: lib.Mix_PlayMusic(sound, repeats), frames)
        else:
            samples = self._capture(lambda: lib.Mix_PlayChannel(0, sound, repeats), frames)
        lib.Mix_CloseAudio()
        return samples

    def _capture(self, start: Callable, frames: int) -> array:
        blocks, started = queue.SimpleQueue(), False

        @ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int)
        def after_mixing(_, stream, size):
            nonlocal started
            if started:
                blocks.put(ctypes.string_at(stream, size))
            else:  # Starting here makes the next block begin with the sound's first sample.
                start()
                started = True

        self._lib.Mix_SetPostMix(after_mixing, None)
        samples = array("h")
        while len(samples) < 2 * frames:
            samples.frombytes(blocks.get(timeout=30))
        self._lib.Mix_SetPostMix(None, None)
        return samples[: 2 * frames]


mixer = cache(Mixer)


@dataclass
class Measures:
    name: str
    kind: str
    seconds: float
    loudness: float
    peak: float
    lead_ms: float
    seam: "Seam | None"
    opening: array

    def row(self) -> str:
        seam = f"{self.seam.gap_ms:8.2f}{self.seam.click:7.2f}" if self.seam else ""
        levels = f"{self.seconds:8.2f}{self.loudness:7.1f}{self.peak:7.1f}{self.lead_ms:9.1f}"
        return f"{self.name:28}{levels}{seam}"

    def breaches(self) -> Iterator[str]:
        for measure, (least, most) in LIMITS[self.kind].items():
            if not least <= getattr(self, measure) <= most:
                yield f"{measure} is not within {least} to {most}"
        if self.lead_ms > LONGEST_LEAD_MS:
            yield "starts with silence"
        if self.seam and (self.seam.gap_ms > LONGEST_GAP_MS or not self.seam.on_time):
            yield "its loop has a gap"
        if self.seam and self.seam.click > LOUDEST_CLICK:
            yield "its loop clicks"


@dataclass
class Seam:
    on_time: bool  # The second turn begins on the very sample after the first.
    gap_ms: float  # The longest silence near the seam.
    click: float  # The sharpest bend of the wave at the seam, against the sharpest near it.


def measure_seam(samples: array, frames: int) -> Seam:
    reach = RATE // 100
    near = samples[::2][frames - reach : frames + reach]
    silences = [len(list(run)) for quiet, run in itertools.groupby(near, is_silent) if quiet]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(near, near[1:], near[2:])]
    at_seam, around = bends[reach - 3 : reach + 1], bends[: reach - 3] + bends[reach + 1 :]
    return Seam(
        on_time=all(is_silent(a - b) for a, b in zip(samples, samples[2 * frames :])),
        gap_ms=1000 * max(silences, default=0) / RATE,
        click=max(at_seam) / max(1, *around),
    )


def is_silent(sample: int) -> bool:
    return abs(sample) <= 2


def declared_frames(mp3: bytes) -> int:
    """The length that LAME's gapless header gives."""
    xing, lame = mp3.index(b"Xing"), mp3.index(b"LAME")
    skipped = divmod(int.from_bytes(mp3[lame + 21 : lame + 24], "big"), 1 << 12)
    return 1152 * int.from_bytes(mp3[xing + 8 : xing + 12], "big") - sum(skipped)


def measure_loudness(samples: array, kind: str) -> float:
    heard = array("f", audio.as_heard(samples.tobytes(), 2, encoding="s16"))
    moment = 2 * RATE // 10
    starts = range(0, len(heard), moment // 10)
    if kind == "music":
        level = math.hypot(*heard[::7]) / math.sqrt(len(heard) / 7)
    else:
        level = max(math.hypot(*heard[i : i + moment]) for i in starts) / math.sqrt(moment)
    return decibels(level * math.sqrt(2)) - 0.7


def decibels(level: float) -> float:
    return 20 * math.log10(level + 1e-9)


def measure(path: Path, kind: str, loops: bool) -> Measures:
    frames = declared_frames(path.read_bytes())
    samples = mixer().record(path, kind, loops, frames + RATE)
    once = samples[: 2 * frames]
    peak = max(max(once), -min(once))
    lead = next(i for i, sample in enumerate(once) if abs(sample) >= peak / 100)
    return Measures(
        name=path.stem,
        kind=kind,
        seconds=frames / RATE,
        loudness=measure_loudness(once, kind),
        peak=decibels(peak / 32768),
        lead_ms=1000 * lead / 2 / RATE,
        seam=measure_seam(samples, frames) if loops else None,
        opening=samples[: 2 * RATE : 2],
    )


def lookalikes(sounds: list[Measures]) -> Iterator[str]:
    """Pairs whose first second is the same wave, at whatever volume."""
    waves = [(sound.name, sound.opening[::37]) for sound in sounds]
    for (one, a), (other, b) in itertools.combinations(waves, 2):
        if sum(x * y for x, y in zip(a, b)) > CLOSEST_LIKENESS * math.hypot(*a) * math.hypot(*b):
            yield f"{one}: sounds the same as {other}"


def pile_up(sounds: list[Measures]) -> tuple[float, list[str]]:
    """The peak of the three loudest effects, started together, on top of the loudest tune's peak, as
    the sum stands before the game's limiter; and the names of those four."""
    effects = sorted((s for s in sounds if s.kind == "effect"), key=lambda sound: sound.loudness)[-3:]
    together = max(abs(sum(frame)) for frame in zip(*(sound.opening for sound in effects)))
    music = max((s for s in sounds if s.kind == "music"), key=lambda sound: sound.peak)
    peak = decibels(together / 32768 + 10 ** (music.peak / 20))
    return peak, [music.name] + [sound.name for sound in effects]


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("built", type=Path, help="the folder of built assets")
    built = parser.parse_args().built

    wanted = [(score.stem, "music", True) for score in sorted(ASSETS.glob("music/*.abc"))]
    for book in sorted(ASSETS.glob("effects/*.toml")):
        wanted += [(name, "effect", "loop" in recipe) for name, recipe in read_toml(book).items()]
    with ProcessPoolExecutor() as pool:
        pending = [pool.submit(measure, built / f"{name}.mp3", *how) for name, *how in wanted]
        sounds = [future.result() for future in pending]

    print(f"{'':28} seconds   LUFS   peak  lead ms  gap ms  click")
    print("\n".join(sound.row() for sound in sounds))
    median_peak = statistics.median(sound.peak for sound in sounds if sound.kind == "effect")
    print(f"The median effect peaks at {median_peak:.1f} dB")
    pile_up_peak, (tune, *effects) = pile_up(sounds)
    print(f"{', '.join(effects)} over {tune} peak at {pile_up_peak:.1f} dB before the limiter")
    faults = [f"{sound.name}: {breach}" for sound in sounds for breach in sound.breaches()]
    faults += lookalikes(sounds)
    least, most = MEDIAN_EFFECT_PEAK
    if not least <= median_peak <= most:
        faults.append(f"the median effect's peak is not within {least} to {most}")
    if pile_up_peak >= MIXER_HEADROOM:
        faults.append("three effects over music clip the mixer")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
