# Writes the part of a tall full-screen backdrop that one screen shape sees, as an SVG of the screen's size.
#   cmake -DSRC=<X.jpg.svg> -DOUT=<band.svg> -DTOP=<y> -DHEIGHT=<h> -P backdrop_band.cmake
#
# A tall backdrop is drawn 768 x 1664 with the viewBox "0 -320 768 1664": the 3:4 screen is y 0 to 1024 and
# taller phones see up to 320 more above and below. The band keeps the source's rows TOP to TOP + HEIGHT
# and squeezes them into 768 x 1024 (preserveAspectRatio none). The game stretches every full-screen
# picture by its vertical background scale, which on the shape the band is made for (HEIGHT / 1024 = that
# scale) gives the picture back its true proportions.
cmake_minimum_required(VERSION 3.25)
file(READ "${SRC}" svg)
set(root "width=\"768\" height=\"1664\" viewBox=\"0 -320 768 1664\"")
string(FIND "${svg}" "${root}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SRC}: a tall backdrop starts with <svg ... ${root}>")
endif()
set(band "width=\"768\" height=\"1024\" viewBox=\"0 ${TOP} 768 ${HEIGHT}\" preserveAspectRatio=\"none\"")
string(REPLACE "${root}" "${band}" svg "${svg}")
file(WRITE "${OUT}" "${svg}")
