* Durations of 0 and less sound nothing; 18 ticks are about a second, and
* 20 Hz is below the lowest tone, 36 Hz.
? TONE(440, -5), TONE(440, 0), TONE(20, 18)
