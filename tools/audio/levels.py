#!/usr/bin/env python3
"""Levels of captured game audio (raw 16-bit stereo at 44.1 kHz, as the game mixes it): per half second the peak,
the loudness and where the sound's energy lies (low, mid and high bands), and over all the clipped samples.
Capture a battle with SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE and the driver's --real-time.
Usage: tools/audio/levels.py FILE.raw"""
import cmath
import math
import struct
import sys

RATE = 44100
WINDOW = RATE // 2
FFT = 2048


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    turn = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + turn[k] for k in range(n // 2)] + [even[k] - turn[k] for k in range(n // 2)]


def bands(mono):
    """Shares of the energy below 250 Hz, 250 Hz to 4 kHz, and above, of one stretch under a Hann window."""
    x = [mono[i] * (0.5 - 0.5 * math.cos(2 * math.pi * i / FFT)) for i in range(FFT)]
    power = [abs(c) ** 2 for c in fft(x)[: FFT // 2]]
    hz = RATE / FFT
    low = sum(p for k, p in enumerate(power) if k * hz < 250)
    mid = sum(p for k, p in enumerate(power) if 250 <= k * hz < 4000)
    high = sum(p for k, p in enumerate(power) if k * hz >= 4000)
    total = low + mid + high or 1
    return low / total, mid / total, high / total


def main():
    data = open(sys.argv[1], "rb").read()
    count = len(data) // 4
    samples = struct.unpack("<%dh" % (count * 2), data[: count * 4])
    clipped = sum(1 for s in samples if abs(s) >= 32767)
    print("%.1f s, %d clipped samples of %d" % (count / RATE, clipped, count * 2))
    for start in range(0, count - WINDOW + 1, WINDOW):
        mono = [(samples[2 * i] + samples[2 * i + 1]) / 65536 for i in range(start, start + WINDOW)]
        peak = max(abs(v) for v in mono)
        rms = math.sqrt(sum(v * v for v in mono) / len(mono))
        db = 20 * math.log10(rms) if rms > 0 else -120
        loudest = max(range(0, WINDOW - FFT, FFT), key=lambda i: sum(v * v for v in mono[i:i + FFT]))
        low, mid, high = bands(mono[loudest:loudest + FFT])
        print("%5.1f s  peak %.2f  rms %6.1f dB  low %3.0f%%  mid %3.0f%%  high %3.0f%%"
              % (start / RATE, peak, db, low * 100, mid * 100, high * 100))


if __name__ == "__main__":
    main()
