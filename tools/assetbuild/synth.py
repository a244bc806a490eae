"""A small synthesiser for the effects: tones, filtered noise and a cartoon throat.

A sound is a list of floats at RATE. Randomness comes from the caller's generator, so that a
recipe always gives the same samples.
"""

import math

RATE = 44100

_WAVES = {
    "sine": lambda phase: math.sin(math.tau * phase),
    "triangle": lambda phase: 4 * abs((phase - 0.25) % 1 - 0.5) - 1,
    "square": lambda phase: math.tanh(8 * math.sin(math.tau * phase)),
    # The steep edge takes a twentieth of the period, which keeps aliasing down.
    "saw": lambda phase: phase / 0.475 - 1 if phase < 0.95 else 39 - 40 * phase,
}

# Volume against the part of the sound that has passed, from 0 to 1.
_SHAPES = {
    "pluck": lambda t: math.exp(-3.5 * t) * (1 - t),
    "fall": lambda t: 1 - t,
    "hold": lambda t: min(1, 4 * (1 - t)),
    "swell": lambda t: math.sin(math.pi * t) ** 2,
}

# The four formants of a grown man's voice, in hertz.
_FORMANTS = {
    "a": (780, 1220, 2600, 3500),
    "e": (520, 1800, 2500, 3500),
    "i": (300, 2250, 3000, 3600),
    "o": (500, 850, 2500, 3400),
    "u": (320, 780, 2300, 3300),
    "r": (480, 1300, 1700, 3300),
    "m": (240, 950, 2200, 3300),
    "n": (240, 1500, 2500, 3400),
}
_FORMANT_WIDTHS = (110, 120, 170, 250)
_FILTER_STEP = 32  # Samples between two retunings of a moving filter.


def glide(points, count):
    """`count` values that pass evenly through `points`."""
    if len(points) == 1:
        return [points[0]] * count
    step = (len(points) - 1) / count
    places = (divmod(i * step, 1) for i in range(count))
    return [points[int(k)] * (1 - part) + points[int(k) + 1] * part for k, part in places]


def pitch_curve(points, count, wobble=(0, 0)):
    """Hertz for each sample, gliding through `points` with a vibrato of (hertz, semitones)."""
    speed, depth = math.tau * wobble[0] / RATE, wobble[1] / 12
    octaves = glide([math.log2(point) for point in points], count)
    return [2 ** (octave + depth * math.sin(speed * i)) for i, octave in enumerate(octaves)]


def tone(wave, pitches, partials=(1,)):
    """A wave and its copies at the `partials` multiples of its pitch, each weaker than the last."""
    shape = _WAVES[wave]
    samples = [0.0] * len(pitches)
    for rank, ratio in enumerate(partials, 1):
        phase = 0.0
        for i, pitch in enumerate(pitches):
            samples[i] += shape(phase) / rank
            phase = (phase + pitch * ratio / RATE) % 1
    return samples


def noise(centres, focus, rng):
    """Noise in a band that follows `centres`; the higher the `focus`, the more it whistles."""
    samples, low, band = [], 0.0, 0.0
    for centre in centres:
        g = math.tan(math.pi * centre / RATE)
        high = (rng.random() - 0.5 - (1 / focus + g) * band - low) / (1 + g / focus + g * g)
        out = g * high + band
        band, low = g * high + out, low + 2 * g * out
        samples.append(out / math.sqrt(g))
    return samples


def voice(sounds, pitches, rng, size=1.0, breath=0.05, rasp=0.0):
    """A voice that glides through the letters of `sounds`; a leading "h" is a puff of breath.

    `size` scales the formants: above 1 the speaker is small, below 1 huge.
    """
    count = len(pitches)
    voicing = glide([0 if letter == "h" else 1 for letter in sounds], count)
    samples, phase, detune, strength = [], 0.0, 1.0, 1.0
    for pitch, voiced in zip(pitches, voicing):
        phase += pitch * detune / RATE
        if phase >= 1:  # No two pulses of a real throat are alike.
            phase -= 1
            detune = 1 + (0.02 + 0.2 * rasp) * (rng.random() - 0.5)
            strength = 1 - rasp * rng.random()
        air = (rng.random() - 0.5) * (breath + 1 - voiced)
        samples.append(_WAVES["saw"](phase) * strength * voiced * voiced + air)

    vowels = sounds.lstrip("h")
    mouths = [_FORMANTS[letter] for letter in vowels.rjust(len(sounds), vowels[0])]
    for track, width in zip(zip(*mouths), _FORMANT_WIDTHS):
        _resonate(samples, glide([size * hertz for hertz in track], count), width * size)
    # The formants above the fourth are left out, so the treble that they would add is put back.
    return [sample - 0.88 * last for last, sample in zip([0.0, *samples], samples)]


def _resonate(samples, centres, width):
    radius = math.exp(-math.pi * width / RATE)
    c, last, before = -radius * radius, 0.0, 0.0
    for start in range(0, len(samples), _FILTER_STEP):
        b = 2 * radius * math.cos(math.tau * centres[start] / RATE)
        a = 1 - b - c
        for i in range(start, min(start + _FILTER_STEP, len(samples))):
            last, before = a * samples[i] + b * last + c * before, last
            samples[i] = last


def shaped(samples, shape, flutter=(0, 0)):
    """`samples` under an envelope, with a tremolo of (hertz, depth from 0 to 1)."""
    envelope, count = _SHAPES[shape], len(samples)
    attack = RATE * (0.012 if shape == "hold" else 0.001)
    speed, depth = math.pi * flutter[0] / RATE, flutter[1]
    return [
        sample * envelope(i / count) * min(1, i / attack) * (1 - depth * math.sin(speed * i) ** 2)
        for i, sample in enumerate(samples)
    ]


def scaled_to(samples, decibels):
    """`samples` with their peak at `decibels` below or above full scale."""
    gain = 10 ** (decibels / 20) / max(map(abs, samples))
    return [sample * gain for sample in samples]


def mix_into(mix, samples, start):
    """Adds `samples` to `mix` from the index `start`, lengthening it as needed."""
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = [a + b for a, b in zip(mix[start:end], samples)]
