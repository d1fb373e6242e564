#!/usr/bin/env python3
"""Synthesises the camera's short sound effects into assets/sounds/.

Standard library only. Every sound comes from its own fixed random seed and no header field
depends on the time of the run, so running the script again gives byte-identical files.
Prints the peak and duration of each file as a check that needs no listening.
"""
import math
import pathlib
import random
import struct
import wave

RATE = 44100
OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sounds"


def samples(ms):
    return int(round(RATE * ms / 1000.0))


def lowpass(signal, hz):
    a = 1.0 - math.exp(-2.0 * math.pi * hz / RATE)
    y, out = 0.0, []
    for x in signal:
        y += a * (x - y)
        out.append(y)
    return out


def highpass(signal, hz):
    return [x - y for x, y in zip(signal, lowpass(signal, hz))]


def strike(rng, length, noise_amp, noise_decay_ms, noise_lp, noise_hp, modes):
    """One mechanical hit: a filtered noise transient plus the damped ringing of the parts hit.

    modes: (frequency Hz, decay time constant ms, amplitude) of each resonance.
    """
    n = samples(length)
    tau = samples(noise_decay_ms)
    noise = [rng.gauss(0.0, 1.0) * math.exp(-i / tau) for i in range(n)]
    noise = highpass(lowpass(noise, noise_lp), noise_hp)
    peak = max(abs(v) for v in noise) or 1.0
    out = [noise_amp * v / peak for v in noise]
    for freq, decay_ms, amp in modes:
        k = samples(decay_ms)
        phase = rng.uniform(0.0, 2.0 * math.pi)
        # A 0.3 ms rise keeps the ringing from starting with a step.
        rise = samples(0.3)
        for i in range(n):
            env = math.exp(-i / k) * min(1.0, i / rise)
            out[i] += amp * env * math.sin(2.0 * math.pi * freq * i / RATE + phase)
    return out


def render(length_ms, events, seed, peak):
    """Mixes strikes placed at their start times, removes DC, fades the tail and normalises."""
    rng = random.Random(seed)
    n = samples(length_ms)
    mix = [0.0] * n
    for start_ms, args in events:
        start = samples(start_ms)
        hit = strike(rng, length_ms - start_ms, *args)
        for i, v in enumerate(hit):
            if start + i < n:
                mix[start + i] += v
    mix = highpass(mix, 30.0)
    top = max(abs(v) for v in mix) or 1.0
    mix = [v * peak / top for v in mix]
    fade = samples(8)
    for i in range(fade):
        mix[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade)
    mix[0] = 0.0
    return mix


def write(name, signal):
    path = OUT / f"{name}.wav"
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in signal)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return path


def check(path):
    with wave.open(str(path), "rb") as w:
        n = w.getnframes()
        data = struct.unpack(f"<{n}h", w.readframes(n))
        rate = w.getframerate()
    peak = max((abs(v) for v in data), default=0) / 32767
    db = 20 * math.log10(peak) if peak > 0 else float("-inf")
    print(f"{path.name:18s} {1000 * n / rate:6.1f} ms  peak {peak:5.3f} ({db:6.1f} dBFS)")


SOUNDS = {
    # A firm latch: bright snap, the plate ringing, then the leg lock catching.
    "TripodOn": (60, 601, 0.89, [
        (0.0, (1.0, 1.5, 9000, 1500, [(2300, 6, 0.5), (1150, 9, 0.6), (190, 14, 0.5)])),
        (9.0, (0.35, 1.0, 7000, 1200, [(1700, 5, 0.3)])),
    ]),
    # The latch let go: duller, slower attack, less ringing.
    "TripodOff": (50, 602, 0.6, [
        (0.0, (0.6, 2.5, 4000, 600, [(800, 8, 0.5), (1600, 5, 0.25), (150, 12, 0.3)])),
    ]),
    # Mirror up and first curtain: a tick, the main clack and a short rattle of the parts settling.
    "ShutterPart1": (80, 603, 0.89, [
        (0.0, (1.0, 1.0, 12000, 2000, [(3600, 4, 0.4)])),
        (6.0, (0.8, 3.0, 6000, 400, [(1250, 12, 0.7), (2700, 7, 0.4), (240, 18, 0.6)])),
        (22.0, (0.25, 1.0, 8000, 1500, [(1900, 4, 0.2)])),
        (31.0, (0.15, 1.0, 8000, 1500, [(1900, 4, 0.12)])),
        (38.0, (0.1, 1.0, 8000, 1500, [(2100, 4, 0.08)])),
        (47.0, (0.06, 1.0, 8000, 1500, [(2000, 4, 0.05)])),
    ]),
    # Second curtain closing, then the heavier mirror return and its settle.
    "ShutterPart2": (80, 604, 0.89, [
        (0.0, (0.9, 2.0, 8000, 800, [(1000, 10, 0.6), (2200, 6, 0.35), (200, 20, 0.6)])),
        (16.0, (0.6, 3.0, 3500, 200, [(700, 14, 0.5), (160, 22, 0.6)])),
        (34.0, (0.15, 1.5, 5000, 600, [(900, 6, 0.12)])),
    ]),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (length, seed, peak, events) in SOUNDS.items():
        check(write(name, render(length, events, seed, peak)))
    check(write("SilentSound", [0.0] * samples(50)))


if __name__ == "__main__":
    main()
