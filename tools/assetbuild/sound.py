"""Music from the scores in assets/music, and effects from the recipes in assets/effects.

The game plays every file at full volume, so the levels here are its mix. Where many sounds pile up,
the game's limiter keeps the sum below full scale.
"""

import math
import random
import re
from array import array
from collections.abc import Iterable
from dataclasses import dataclass, field
from functools import partial
from pathlib import Path

from . import audio, synth
from .jobs import AssetError, Job, read_toml, run_tool
from .synth import RATE

# Decibels below full scale. A decoded MP3 overshoots its peak a little, so each file keeps clear of it.
MUSIC_LOUDNESS, MUSIC_PEAK = -21, -4
EFFECT_LOUDNESS, EFFECT_PEAK = -11, -1.5

_CODE = [Path(__file__), Path(audio.__file__), Path(synth.__file__)]
_HEADROOM = -20  # Where sound is kept on its way through sox, which clips at full scale.
_MOMENT = RATE // 10  # An effect is as loud as its loudest stretch of this many samples.
_TURN = RATE // 50  # How much earlier than its score a loop may start: 20 ms, too little to be heard.
_RISE = 16  # The samples after a loop's start that tell how gently it starts.


@dataclass
class Sound:
    """What goes to the encoder: floats at RATE, with the channels interleaved."""

    samples: array
    channels: int
    loops: bool


def plan(assets: Path) -> Iterable[Job]:
    for name, source in sources(assets).items():
        yield Job(f"{name}.mp3", [*_CODE, repr(source)], partial(_write, name, source))


def sources(assets: Path) -> "dict[str, str | Effect]":
    """The score of every tune and the recipe of every effect, by the name of its sound."""
    found: "dict[str, str | Effect]" = {}
    for score in sorted((assets / "music").glob("*.abc")):
        found[score.stem] = score.read_text(encoding="utf-8")
    for book in sorted((assets / "effects").glob("*.toml")):
        for name, recipe in read_toml(book).items():
            try:
                layers = [Layer(**layer) for layer in recipe.pop("layers", [])]
                found[name] = Effect(layers, **recipe)
            except TypeError as error:
                raise AssetError(f"{book.name}: {name}: {error}") from None
    return found


def render(name: str, source: "str | Effect") -> Sound:
    return _music(source) if isinstance(source, str) else _effect(name, source)


def _write(name: str, source: "str | Effect", folder: Path) -> None:
    sound = render(name, source)
    audio.write_mp3(folder / f"{name}.mp3", sound.samples.tobytes(), sound.channels, sound.loops)


def _floats(data: bytes) -> array:
    return array("f", data)


def _bytes(samples: Iterable[float]) -> bytes:
    return array("f", samples).tobytes()


def _decibels(samples: array) -> float:
    """The root mean square."""
    return 20 * math.log10(math.hypot(*samples) / math.sqrt(len(samples)) + 1e-9)


def _peak(samples: array) -> float:
    return 20 * math.log10(max(max(samples), -min(samples)))


def _fold(samples, length: int) -> None:
    """Makes a loop of `length` samples: what rings on after its end is heard over its start."""
    for i, sample in enumerate(samples[length:]):
        samples[i % length] += sample
    del samples[length:]


def _quiet_start(samples, channels: int):
    """The loop turned to start where its wave rises most gently out of silence, within the 20 ms before
    where it was written to start.

    What rings over the start of a loop is heard there at every turn, and so at its very first sample
    too, which would tick as it breaks the silence. Turned, the loop keeps every sample and its length.
    """
    frames = len(samples) // channels

    def steepness(back: int) -> float:
        """How steeply the wave leaves silence if it starts there: the first sample counts the most."""
        firsts = ((frames - back + i) % frames * channels for i in range(_RISE))
        return max(abs(samples[at + c]) / (i + 0.5) for i, at in enumerate(firsts) for c in range(channels))

    cut = (frames - min(range(_TURN + 1), key=lambda back: (steepness(back), back))) % frames * channels
    return samples[cut:] + samples[:cut]


# Music


def _music(score: str) -> Sound:
    midi = audio.compile_score(score)
    length = round(_seconds(score, midi) * RATE)
    samples = _floats(audio.sox(audio.perform(midi), "highpass 35 reverb 40 50 80 100 10 -3", 2))
    _fold(samples, 2 * length)
    samples = _quiet_start(samples, 2)
    # Every seventh sample tells the loudness as well as all of them.
    loudness = _decibels(_floats(audio.as_heard(samples.tobytes(), 2))[::7])
    gain = min(MUSIC_LOUDNESS - loudness, MUSIC_PEAK - _peak(samples))
    return Sound(_floats(audio.sox(samples.tobytes(), f"gain {gain:.2f}", 2)), 2, loops=True)


def _seconds(score: str, midi: bytes) -> float:
    """The length of a score in one tempo, once it is clear that all its voices end together."""
    tempos = re.findall(r"^Q:(\d+)/(\d+)=(\d+)$", score, re.MULTILINE)
    if len(tempos) != 1:
        raise AssetError("a score needs exactly one tempo, such as Q:1/4=120")
    count, unit, per_minute = map(int, tempos[0])
    ticks_per_quarter = int.from_bytes(midi[12:14], "big")
    # abc2midi ends each track a few ticks late. The first track holds no notes.
    ends = {round(2 * _ticks(track) / ticks_per_quarter) for track in midi.split(b"MTrk")[2:]}
    if len(ends) != 1:
        raise AssetError(f"the voices differ in length: {sorted(ends)} eighth notes")
    return ends.pop() / 8 / (count / unit) * 60 / per_minute


def _ticks(track: bytes) -> int:
    """The length of a MIDI track as abc2midi writes it, with a status byte in every event."""
    stream, ticks = iter(track[4:]), 0

    def number() -> int:
        value = 0
        while (byte := next(stream)) & 0x80:
            value = (value | byte & 0x7F) << 7
        return value | byte

    while True:
        ticks += number()
        status, kind = next(stream), next(stream)
        if status == 0xFF and kind == 0x2F:
            return ticks
        for _ in range(number() if status == 0xFF else 0 if status >> 4 in (0xC, 0xD) else 1):
            next(stream)


# Effects


@dataclass
class Layer:
    """One ingredient of an effect. assets/README.md explains the fields."""

    tone: str = ""
    noise: list[float] = field(default_factory=list)
    voice: str = ""
    say: str = ""
    notes: str = ""

    at: float | list[float] = 0
    length: float = 0
    level: float = 0
    fade: float = 0
    sox: str = ""

    pitch: list[float] = field(default_factory=list)
    steps: list[float] = field(default_factory=list)
    shape: str = "pluck"
    wobble: tuple[float, float] = (0, 0)
    flutter: tuple[float, float] = (0, 0)

    partials: tuple[float, ...] = (1,)
    focus: float = 1
    size: float = 1
    breath: float = 0.05
    rasp: float = 0
    crowd: int = 1
    speaker: str = "en"
    instrument: int = 0
    tempo: int = 480


@dataclass
class Effect:
    layers: list[Layer]
    level: float = 0
    sox: str = ""
    loop: float = 0


def _effect(name: str, effect: Effect) -> Sound:
    mix = _mix(effect.layers, random.Random(name))
    if effect.sox:
        mix = _through_sox(mix, f"pad 0 0.6 {effect.sox}")
    mix = _through_sox(mix, "highpass 30")
    if effect.loop:
        _fold(mix, round(effect.loop * RATE))
        mix = _quiet_start(mix, 1)
    else:
        mix = _trimmed(mix)

    samples = array("f", synth.scaled_to(mix, EFFECT_PEAK))
    heard = _floats(audio.as_heard(samples.tobytes())) + array("f", [0] * _MOMENT)
    starts = range(0, len(samples), _MOMENT // 10)
    loudness = max(_decibels(heard[start : start + _MOMENT]) for start in starts)
    gain = min(0, EFFECT_LOUDNESS + effect.level - loudness)
    return Sound(array("f", synth.scaled_to(mix, EFFECT_PEAK + gain)), 1, loops=bool(effect.loop))


def _mix(layers: list[Layer], rng: random.Random) -> list[float]:
    mix: list[float] = []
    for layer in layers:
        times = layer.at if isinstance(layer.at, list) else [layer.at]
        for repeat, time in enumerate(times):
            samples = _play(layer, layer.steps[repeat] if layer.steps else 0, rng)
            if layer.sox:
                samples = _through_sox(samples, layer.sox)
            samples = synth.scaled_to(samples, layer.level - repeat * layer.fade)
            synth.mix_into(mix, samples, round(time * RATE))
    return mix


def _play(layer: Layer, semitones: float, rng: random.Random) -> list[float]:
    if layer.say:
        return _speak(layer)
    if layer.notes:
        return _perform(layer)
    points = [hertz * 2 ** (semitones / 12) for hertz in layer.noise or layer.pitch]
    pitches = synth.pitch_curve(points, round(layer.length * RATE), layer.wobble)
    if layer.noise:
        samples = synth.noise(pitches, layer.focus, rng)
    elif layer.voice:
        samples = _chorus(layer, pitches, rng)
    else:
        samples = synth.tone(layer.tone, pitches, layer.partials)
    return synth.shaped(samples, layer.shape, layer.flutter)


def _chorus(layer: Layer, pitches: list[float], rng: random.Random) -> list[float]:
    """The voice, and the rest of its crowd: each a little late, and with a throat of its own."""
    sing = partial(synth.voice, layer.voice, rng=rng, breath=layer.breath, rasp=layer.rasp)
    mix = sing(pitches, size=layer.size)
    for _ in range(layer.crowd - 1):
        detune, size = rng.uniform(0.7, 1.35), layer.size * rng.uniform(0.9, 1.15)
        samples = synth.shaped(sing([hertz * detune for hertz in pitches], size=size), "hold")
        synth.mix_into(mix, samples, rng.randrange(RATE // 6))
    return mix


def _speak(layer: Layer) -> list[float]:
    speech = run_tool("espeak-ng", "-v", layer.speaker, "-p", "75", "--stdout", layer.say)
    options = f"-R -t wav - -t f32 - gain -6 rate {RATE}"
    return _trimmed(list(_floats(run_tool("sox", *options.split(), stdin=speech))))


def _perform(layer: Layer) -> list[float]:
    header = f"X:1\nM:none\nL:1/8\nQ:1/8={layer.tempo}\nK:C\n%%MIDI program {layer.instrument}\n"
    stereo = _floats(audio.perform(audio.compile_score(f"{header}{layer.notes}\n")))
    # The envelope brings the notes in from silence, so they start where they have always started.
    mono = _trimmed([left + right for left, right in zip(stereo[::2], stereo[1::2])], onset=1 / 100)
    count = round(layer.length * RATE)
    return synth.shaped((mono + [0.0] * count)[:count], "hold")


def _through_sox(samples: list[float], effects: str) -> list[float]:
    return list(_floats(audio.sox(_bytes(synth.scaled_to(samples, _HEADROOM)), effects)))


def _trimmed(samples: list[float], onset: float = 1 / 1000) -> list[float]:
    """Without the silence before the sound and after it.

    The sound starts where it rises above `onset` of its peak. By default that is as it begins to rise:
    any later, its first sample would tick, and what was cut off would blunt its attack.
    """
    peak = max(map(abs, samples))
    start = next(i for i, sample in enumerate(samples) if abs(sample) > peak * onset)
    after = next(i for i, sample in enumerate(reversed(samples)) if abs(sample) > peak / 500)
    return samples[start : len(samples) - after]
