#!/usr/bin/env python3
"""Writes the fuzz target's seed corpus (fuzz/corpus/): a few hand-made event sequences.

The input format is described at the top of event_fuzzer.cpp; each seed starts a different part
of play, which the fuzzer then mutates.
"""
import os
import struct

W, S, A, D, P, ESCAPE, PAUSE, SPACE, F1 = range(9)  # rows of the controls table
LEFT, RIGHT, MIDDLE = range(3)
YES, NO, CLOSED = b'\x00', b'\x01', b'\x02'
HIDE, DEACTIVATE, KEYBOARD_LOST = b'\x06\x00', b'\x06\x01', b'\x07'


class Code(int):
    """A raw key code rather than a row of the controls table."""


def header(draws=()):
    return struct.pack('>H', len(draws)) + bytes(draws)


def key(k):
    return b'\x01' + struct.pack('>i', k) if isinstance(k, Code) else bytes([0, k])


def down(k): return b'\x00' + key(k)
def up(k): return b'\x01' + key(k)
def repeat(k, times): return b'\x02' + key(k) + bytes([times - 2])
def click(button, x, y): return bytes([3, button]) + struct.pack('>hh', x, y)
def move(x, y): return b'\x04' + struct.pack('>hh', x, y)
def ticks(count): return b'\x05' + struct.pack('>H', count - 1)
def modal(takes_focus): return b'\x01' if takes_focus else b'\x00'


FRAME = b'\x08'


def fire_and_reload():
    return (click(LEFT, 300, 0) + ticks(1)) * 12 + down(SPACE) + ticks(75) + up(SPACE)


# One big slow monster from the bottom edge straight below the player that never turns:
# a wave of one, its place, speed, radius, colour; then "do not turn" for every tick.
catcher = [1, 0x05, 0x14, 0, 0, 0, 24, 0] + [1] * 120
# One monster from the top edge straight above the player, walking down into its fire.
target = [1, 0x01, 0x2C, 0, 0, 0, 24, 0] + [1] * 200
# One small monster from the bottom-left corner that never turns, and then empty waves: the
# player walks up out of its path, so bullets pile up while a monster lives.
passer = [1, 0x07, 0xCF, 0, 0, 0, 0, 0, 0]
for tick in range(51, 400):
    passer += [1, 0] if tick % 50 == 0 else [1]

seeds = {
    'walk-aim-fire': header() + down(D) + down(W) + move(650, -40)
        + (click(LEFT, 650, -40) + ticks(1)) * 12 + ticks(100) + up(W) + down(A)
        + move(-32768, 32767) + click(RIGHT, 0, 0) + click(MIDDLE, 599, 399) + FRAME
        + ticks(200) + up(A) + up(D) + FRAME,
    'reload': header() + (click(LEFT, 300, 100) + ticks(1)) * 5 + down(SPACE) + ticks(80)
        + click(LEFT, 300, 100) * 3 + down(SPACE) + ticks(30) + FRAME + up(SPACE) + ticks(50)
        + down(SPACE) + ticks(40) + DEACTIVATE + down(P) + down(SPACE) + ticks(75) + up(SPACE)
        + repeat(SPACE, 10) + ticks(75) + up(SPACE),
    'pause-help-focus': header() + down(P) + move(10, 10) + click(LEFT, 10, 10) + down(SPACE)
        + ticks(10) + down(W) + up(P) + FRAME + down(P) + ticks(5) + down(ESCAPE) + down(ESCAPE)
        + repeat(PAUSE, 5) + down(F1) + modal(True) + down(F1) + modal(False) + HIDE
        + KEYBOARD_LOST + down(P) + down(D) + DEACTIVATE + down(PAUSE) + ticks(20) + down(Code(0x7FFFFFFF))
        + up(Code(-0x80000000)) + down(Code(0)) + repeat(Code(-1), 3) + down(Code(81))
        + KEYBOARD_LOST + ticks(20),
    'report-closed-then-yes-then-no': header(catcher) + ticks(200) + modal(True) + CLOSED
        + ticks(10) + down(P) + ticks(200) + modal(False) + YES + ticks(1000) + modal(True) + NO,
    'report-closed-without-focus': header(catcher) + ticks(200) + modal(False) + CLOSED
        + ticks(10) + down(P) + ticks(10) + down(P) + ticks(10) + modal(False) + YES + ticks(50),
    'hits': header(target) + ticks(60) + (click(LEFT, 300, 0) + ticks(2)) * 12 + ticks(100),
    'many-bullets': header(passer) + down(W) + fire_and_reload() * 4 + FRAME + ticks(800),
}

corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus')
os.makedirs(corpus, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(corpus, name), 'wb') as seed:
        seed.write(data)
