* TONE keeps the frequency within 36 Hz and 20 kHz (no divisor of 0) and
* sounds nothing for a duration of 0 or less; the tones are in sound.log.
? TONE(0, 1), TONE(-5, 1), TONE(20, 1), TONE(440, 1)
? TONE(20000, 1), TONE(1193181, 1), TONE(2000000000, 1)
? TONE(440, 0), TONE(440, -5), TONE(440, -2000000000)
