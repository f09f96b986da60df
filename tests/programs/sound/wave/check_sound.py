#!/usr/bin/env python3
"""Checks what a run of quorix left of its sound.

  check_sound.py wave FILE SECONDS TOLERANCE [HZ ...]
      FILE is a 16-bit mono PCM WAV file whose header agrees with its size,
      lasting SECONDS (within TOLERANCE); with HZ given, the sound falls
      into as many equal parts, and the sounding samples of each part cross
      zero as often as a tone of that pitch does (within 3 per cent).
  check_sound.py shorter FILE SECONDS
      FILE is such a WAV file, shorter than SECONDS.
  check_sound.py log FILE LINES LAST
      the note log FILE has LINES lines and its last one begins with LAST.
  check_sound.py errdat FILE NUMBER
      writes an error file in which error NUMBER is fatal.
"""
import struct
import sys


def fail(text):
    print(text)
    sys.exit(1)


def read_wave(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 44:
        fail(f"{path}: {len(data)} bytes, no header")
    riff, riff_size, wave, fmt, fmt_size = struct.unpack_from("<4sI4s4sI", data, 0)
    tag, channels, rate, byte_rate, align, bits = struct.unpack_from("<HHIIHH", data, 20)
    chunk, data_size = struct.unpack_from("<4sI", data, 36)
    header = (riff, wave, fmt, fmt_size, tag, channels, bits, align, chunk)
    if header != (b"RIFF", b"WAVE", b"fmt ", 16, 1, 1, 16, 2, b"data"):
        fail(f"{path}: not a 16-bit mono PCM WAV header: {header}")
    if byte_rate != 2 * rate or riff_size != 36 + data_size or data_size != len(data) - 44:
        fail(f"{path}: sizes disagree: riff {riff_size}, data {data_size}, file {len(data)}")
    samples = struct.unpack_from(f"<{data_size // 2}h", data, 44)
    return rate, samples


def pitch(samples, rate):
    heard = [s for s in samples if s != 0]
    if not heard:
        return 0.0
    crossings = sum(1 for a, b in zip(heard, heard[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / (len(heard) / rate)


def check_wave(path, seconds, tolerance, pitches):
    rate, samples = read_wave(path)
    length = len(samples) / rate
    if abs(length - seconds) > tolerance:
        fail(f"{path}: {length:.4f} s of sound, expected {seconds} s within {tolerance}")
    if not pitches:
        return
    part = len(samples) // len(pitches)
    for i, hz in enumerate(pitches):
        got = pitch(samples[i * part:(i + 1) * part], rate)
        if abs(got - hz) > 0.03 * hz:
            fail(f"{path}: part {i + 1} sounds {got:.2f} Hz, expected {hz} Hz")


def main(args):
    if args[0] == "wave":
        check_wave(args[1], float(args[2]), float(args[3]), [float(a) for a in args[4:]])
    elif args[0] == "shorter":
        rate, samples = read_wave(args[1])
        if len(samples) / rate >= float(args[2]):
            fail(f"{args[1]}: {len(samples) / rate:.3f} s of sound, not below {args[2]} s")
    elif args[0] == "log":
        with open(args[1]) as f:
            lines = f.read().splitlines()
        if len(lines) != int(args[2]) or not lines[-1].startswith(args[3]):
            fail(f"{args[1]}: {len(lines)} lines ending {lines[-1:]}, expected {args[2]} "
                 f"ending with {args[3]!r}")
    elif args[0] == "errdat":
        number = int(args[2])
        record = bytearray(b" " * (62 * 149 + 36))
        at = 62 * number + 36
        text = b"Value is not numeric"
        record[at:at + len(text)] = text
        record[at + 61] = ord("1")
        with open(args[1], "wb") as f:
            f.write(record)
    else:
        fail(f"unknown check {args[0]}")


if __name__ == "__main__":
    main(sys.argv[1:])
