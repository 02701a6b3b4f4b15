"""Where the art goes and how it is written: PNG (zlib + struct), WAV (wave), compact JSON."""
import json
import os
import struct
import wave
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "resources")


def resource_path(folder, name, ext=".json"):
    path = os.path.join(RESOURCES, folder, name + ext)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def write_json(folder, name, value):
    """One asset as compact JSON; only rewritten when it changes, so a re-run leaves files alone."""
    text = json.dumps(value, separators=(",", ":")) + "\n"
    write_bytes(resource_path(folder, name), text.encode())


def write_bytes(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def png_bytes(width, height, pixels):
    """`pixels`: rows top to bottom of (r, g, b, a) tuples, 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(p)
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body
                                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


RATE = 22050


def wav_bytes(samples, rate=RATE):
    """Mono 16-bit samples from floats in -1..1 (clipped)."""
    import io
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    return buf.getvalue()
