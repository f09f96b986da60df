* With MEMVAR=400 and MEMSIZE=32000 in config.dat the variable table holds
* 300 variables and the string pool a 100-element array of 100-character
* texts; the standard 128 records and 4000 bytes hold neither.
PUBLIC v001, v002, v003, v004, v005, v006, v007, v008, v009, v010
PUBLIC v011, v012, v013, v014, v015, v016, v017, v018, v019, v020
PUBLIC v021, v022, v023, v024, v025, v026, v027, v028, v029, v030
PUBLIC v031, v032, v033, v034, v035, v036, v037, v038, v039, v040
PUBLIC v041, v042, v043, v044, v045, v046, v047, v048, v049, v050
PUBLIC v051, v052, v053, v054, v055, v056, v057, v058, v059, v060
PUBLIC v061, v062, v063, v064, v065, v066, v067, v068, v069, v070
PUBLIC v071, v072, v073, v074, v075, v076, v077, v078, v079, v080
PUBLIC v081, v082, v083, v084, v085, v086, v087, v088, v089, v090
PUBLIC v091, v092, v093, v094, v095, v096, v097, v098, v099, v100
PUBLIC v101, v102, v103, v104, v105, v106, v107, v108, v109, v110
PUBLIC v111, v112, v113, v114, v115, v116, v117, v118, v119, v120
PUBLIC v121, v122, v123, v124, v125, v126, v127, v128, v129, v130
PUBLIC v131, v132, v133, v134, v135, v136, v137, v138, v139, v140
PUBLIC v141, v142, v143, v144, v145, v146, v147, v148, v149, v150
PUBLIC v151, v152, v153, v154, v155, v156, v157, v158, v159, v160
PUBLIC v161, v162, v163, v164, v165, v166, v167, v168, v169, v170
PUBLIC v171, v172, v173, v174, v175, v176, v177, v178, v179, v180
PUBLIC v181, v182, v183, v184, v185, v186, v187, v188, v189, v190
PUBLIC v191, v192, v193, v194, v195, v196, v197, v198, v199, v200
PUBLIC v201, v202, v203, v204, v205, v206, v207, v208, v209, v210
PUBLIC v211, v212, v213, v214, v215, v216, v217, v218, v219, v220
PUBLIC v221, v222, v223, v224, v225, v226, v227, v228, v229, v230
PUBLIC v231, v232, v233, v234, v235, v236, v237, v238, v239, v240
PUBLIC v241, v242, v243, v244, v245, v246, v247, v248, v249, v250
PUBLIC v251, v252, v253, v254, v255, v256, v257, v258, v259, v260
PUBLIC v261, v262, v263, v264, v265, v266, v267, v268, v269, v270
PUBLIC v271, v272, v273, v274, v275, v276, v277, v278, v279, v280
PUBLIC v281, v282, v283, v284, v285, v286, v287, v288, v289, v290
PUBLIC v291, v292, v293, v294, v295, v296, v297, v298, v299, v300
v001 = 1
v150 = 150
v300 = 300
? "variables:", v001 + v150 + v300, TYPE("v299")
DECLARE texts[100]
FOR i = 1 TO 100
  texts[i] = REPLICATE(CHR(64 + MOD(i, 26)), 100)
NEXT
total = 0
FOR i = 1 TO 100
  total = total + LEN(texts[i])
NEXT
? "texts:", total, LEFT(texts[1], 5), texts[100] = REPLICATE("V", 100)
