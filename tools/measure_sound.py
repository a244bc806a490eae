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
from assetbuild.jobs import ASSETS
from assetbuild.sound import Effect, Sound, render, sources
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
# A sound whose first sample is further from silence than this ticks as it starts. Only the effects that
# are meant to hit hard may: they start at full strength.
LOUDEST_START = 0.01
HARD_HITS = {
    "Audio_bomb": "an explosion",
    "Audio_brick_broken": "a brick cracks",
    "Audio_brick_knock": "a knock on a brick",
    "Audio_gear": "the first click of a ratchet",
    "Audio_hit": "a punch",
    "Audio_hit_2": "a bonk on the head",
    "Audio_hit_3": "a thump on a pipe",
    "Audio_hit_4": "a crash",
    "Audio_lazer": "a zap",
    "Audio_menu_btn_click": "a click",
    "Audio_misc_5": "a poof",
    "Audio_missile": "an ignition",
    "Audio_sting": "a blade goes in",
    "Audio_ting": "something small strikes something hard",
}
# What is heard must fit its source from the source's first sample better than from any of these samples
# later (or earlier): a few, the encoder's and the decoder's delays, and one or two MP3 frames.
MISPLACED_STARTS = [*range(-8, 0), *range(1, 9), -2304, -1152, -576, -529, 529, 576, 1152, 2304]
MATCHED_FRAMES = 4096
WORST_FIT = 0.1  # The error that MP3 may leave in a sound's start, against the start's energy.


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
    first: float  # The first sample heard, against full scale.
    lines_up: bool
    seam: "Seam | None"
    opening: array

    def row(self) -> str:
        seam = f"{self.seam.gap_ms:8.2f}{self.seam.click:7.2f}" if self.seam else ""
        levels = f"{self.seconds:8.2f}{self.loudness:7.1f}{self.peak:7.1f}"
        return f"{self.name:28}{levels}{self.lead_ms:9.1f}{self.first:7.3f}{seam}"

    def breaches(self) -> Iterator[str]:
        for measure, (least, most) in LIMITS[self.kind].items():
            if not least <= getattr(self, measure) <= most:
                yield f"{measure} is not within {least} to {most}"
        if self.lead_ms > LONGEST_LEAD_MS:
            yield "starts with silence"
        if self.first > LOUDEST_START and self.name not in HARD_HITS:
            yield f"starts at {self.first:.3f} of full scale"
        if not self.lines_up:
            yield "is not heard from the first sample of its source"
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


def lines_up(samples: array, source: Sound) -> bool:
    """Whether the left channel heard starts on the source's first sample, rather than on any other."""
    heard = [sample / 32768 for sample in samples[: 2 * MATCHED_FRAMES : 2]]
    wanted = source.samples[: source.channels * (MATCHED_FRAMES + max(MISPLACED_STARTS)) : source.channels]

    def error(start: int) -> float:
        pairs = list(zip(heard[max(0, -start) :], wanted[max(0, start) :]))
        return sum((a - b) ** 2 for a, b in pairs) / sum(b * b for _, b in pairs)

    least = error(0)
    return least < WORST_FIT and all(least < error(start) for start in MISPLACED_STARTS)


def measure(path: Path, kind: str, source: Sound) -> Measures:
    frames = declared_frames(path.read_bytes())
    samples = mixer().record(path, kind, source.loops, frames + RATE)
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
        first=max(map(abs, samples[:2])) / 32768,
        lines_up=lines_up(samples, source),
        seam=measure_seam(samples, frames) if source.loops else None,
        opening=samples[: 2 * RATE : 2],
    )


def measure_built(built: Path, name: str, source: "str | Effect") -> Measures:
    """Measures a built sound against what its score or recipe makes."""
    kind = "music" if isinstance(source, str) else "effect"
    return measure(built / f"{name}.mp3", kind, render(name, source))


def lookalikes(sounds: list[Measures]) -> Iterator[str]:
    """Pairs whose first second is the same wave, at whatever volume."""
    waves = [(sound.name, sound.opening[::37]) for sound in sounds]
    for (one, a), (other, b) in itertools.combinations(waves, 2):
        if sum(x * y for x, y in zip(a, b)) > CLOSEST_LIKENESS * math.hypot(*a) * math.hypot(*b):
            yield f"{one}: sounds the same as {other}"


def as_played(burst: list[Measures]) -> list[tuple[Measures, float]]:
    """The effects of a burst that start in one frame as the game plays them: each once, and all at an even
    share of the room of one."""
    once = list({sound.name: sound for sound in burst}.values())
    return [(sound, 1 / len(once)) for sound in once]


def pile_ups(sounds: list[Measures]) -> Iterator[tuple[str, float]]:
    """Bursts of effects that start in one frame, on top of the loudest tune's peak, and the peaks of their
    sums as they stand before the game's limiter: the three loudest effects together, and a dozen copies of
    the loudest one."""
    effects = sorted((s for s in sounds if s.kind == "effect"), key=lambda sound: sound.loudness)
    music = max((s for s in sounds if s.kind == "music"), key=lambda sound: sound.peak)
    for burst in (effects[-3:], effects[-1:] * 12):
        heard = as_played(burst)
        together = max(
            abs(sum(share * sample for (_, share), sample in zip(heard, frame)))
            for frame in zip(*(sound.opening for sound, _ in heard))
        )
        if len(heard) == len(burst):
            names = ", ".join(sound.name for sound in burst)
        else:
            names = f"{len(burst)} × {burst[0].name}"
        yield f"{names} over {music.name}", decibels(together / 32768 + 10 ** (music.peak / 20))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("built", type=Path, help="the folder of built assets")
    built = parser.parse_args().built

    with ProcessPoolExecutor() as pool:
        pending = [pool.submit(measure_built, built, *item) for item in sources(ASSETS).items()]
        sounds = [future.result() for future in pending]

    print(f"{'':28} seconds   LUFS   peak  lead ms  first  gap ms  click")
    print("\n".join(sound.row() for sound in sounds))
    median_peak = statistics.median(sound.peak for sound in sounds if sound.kind == "effect")
    print(f"The median effect peaks at {median_peak:.1f} dB")
    pile_ups_found = list(pile_ups(sounds))
    for burst, peak in pile_ups_found:
        print(f"{burst} peak at {peak:.1f} dB before the limiter")
    faults = [f"{sound.name}: {breach}" for sound in sounds for breach in sound.breaches()]
    faults += lookalikes(sounds)
    least, most = MEDIAN_EFFECT_PEAK
    if not least <= median_peak <= most:
        faults.append(f"the median effect's peak is not within {least} to {most}")
    faults += [f"{burst} clip the mixer" for burst, peak in pile_ups_found if peak >= MIXER_HEADROOM]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
