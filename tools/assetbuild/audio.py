"""Playing scores, levelling and MP3 encoding, for both music and effects.

Audio passes between the tools as raw 32-bit floats at RATE.
"""

import re
import struct
import tempfile
from pathlib import Path

from .jobs import AssetError, run_tool
from .synth import RATE

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
SAMPLE_BYTES = 4

# Weights the spectrum as the ear does, after ITU-R BS.1770.
_EAR = "highpass 38 0.5q treble 4 1500"
_MP3_FRAME = 1152


def _convert(data: bytes, command: str) -> bytes:
    """Runs a command that reads the file IN and writes the file OUT.

    Pipes would be several times slower, as each small read waits for the threads that synthesise.
    """
    with tempfile.TemporaryDirectory() as scratch:
        files = {name: Path(scratch, name) for name in ("IN", "OUT")}
        files["IN"].write_bytes(data)
        run_tool(*(files.get(word, word) for word in command.split()))
        return files["OUT"].read_bytes()


def sox(audio: bytes, effects: str, channels: int = 1, encoding: str = "f32") -> bytes:
    """The audio, given in `encoding`, as floats after a chain of sox's effects."""
    return _convert(audio, f"sox -R -t {encoding} -r {RATE} -c {channels} IN -t f32 OUT {effects}")


def as_heard(audio: bytes, channels: int = 1, encoding: str = "f32") -> bytes:
    """The audio weighted by the ear's sensitivity, for measuring its loudness."""
    return sox(audio, _EAR, channels, encoding)


def compile_score(abc: str) -> bytes:
    """The MIDI file of an ABC score. A warning, such as a bar of the wrong length, is an error."""
    with tempfile.TemporaryDirectory() as scratch:
        score, midi = Path(scratch, "score.abc"), Path(scratch, "score.mid")
        score.write_text(abc, encoding="utf-8")
        log = run_tool("abc2midi", score, "-o", midi).decode()
        if complaints := re.findall(r"^.*(?:Warning|Error).*$", log, re.MULTILINE):
            raise AssetError("; ".join(complaints))
        return midi.read_bytes()


def perform(midi: bytes) -> bytes:
    """Stereo audio of a MIDI file, with a few seconds for the last notes to die away."""
    if not SOUND_FONT.exists():
        raise AssetError("fluid-soundfont-gm is not installed")
    options = f"-niq -o synth.dynamic-sample-loading=1 -g 0.3 -r {RATE} -R 0 -C 0 -T raw -O float"
    return _convert(midi, f"fluidsynth {options} -F OUT {SOUND_FONT} IN")


def write_mp3(path: Path, audio: bytes, channels: int, loops: bool) -> None:
    # An encoder smears the two ends of its input, which would tick at each turn of a loop. So it is
    # given a frame of the loop's other end on each side, which the decoder is then told to skip.
    if loops:
        margin = _MP3_FRAME * channels * SAMPLE_BYTES
        audio = audio[-margin:] + audio + audio[:margin]
    pcm = _convert(audio, f"sox -R -D -t f32 -r {RATE} -c {channels} IN -t s16 -L OUT")
    mode = "m" if channels == 1 else "j"
    options = f"--quiet --noreplaygain -r -s {RATE} -m {mode} --resample {RATE} -V 3"
    mp3 = _convert(pcm, f"lame {options} IN OUT")
    path.write_bytes(_skip_at_both_ends(mp3, _MP3_FRAME) if loops else mp3)


def _skip_at_both_ends(mp3: bytes, samples: int) -> bytes:
    """Adds to the two 12-bit counts in LAME's gapless header, and renews its checksum."""
    data = bytearray(mp3)
    header = data.index(b"LAME")
    counts, checksum = slice(header + 21, header + 24), header + 34
    skipped = int.from_bytes(data[counts], "big") + (samples << 12) + samples
    data[counts] = skipped.to_bytes(3, "big")
    crc = 0
    for byte in data[:checksum]:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    struct.pack_into(">H", data, checksum, crc)
    return bytes(data)
