* Each config.dat of the search sets its own DECIMALS; the one read shows.
? 1/3
