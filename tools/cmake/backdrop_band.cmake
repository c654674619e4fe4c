# Writes the part of a full-screen backdrop that one screen shape sees, as an SVG of the picture's size.
#   cmake -DSRC=<X.jpg.svg or X.png.svg> -DOUT=<band.svg> -DLEFT=<x> -DWIDTH=<w> -DTOP=<y> -DHEIGHT=<h> -P backdrop_band.cmake
#
# A backdrop is drawn 1024 x 1664 with the viewBox "-128 -320 1024 1664": the 3:4 screen is x 0 to 768 and
# y 0 to 1024, taller phones see up to 320 more above and below, frames wider than 3:4 up to 128 more at
# the left and right (a square frame). Older backdrops drawn 768 x 1664 ("0 -320 768 1664") have no
# side parts and make no wide band. The band keeps the source's area LEFT..LEFT + WIDTH, TOP..TOP + HEIGHT
# and squeezes its rows into 1024 (preserveAspectRatio none); its columns keep their scale, so the
# picture is WIDTH x 1024. The game stretches every full-screen picture by its vertical background scale,
# which on the shape the band is made for (HEIGHT / 1024 = that scale) gives back its true proportions.
cmake_minimum_required(VERSION 3.25)
file(READ "${SRC}" svg)
set(wide_root "width=\"1024\" height=\"1664\" viewBox=\"-128 -320 1024 1664\"")
set(tall_root "width=\"768\" height=\"1664\" viewBox=\"0 -320 768 1664\"")
string(FIND "${svg}" "${wide_root}" at)
set(root "${wide_root}")
if(at EQUAL -1)
  string(FIND "${svg}" "${tall_root}" at)
  set(root "${tall_root}")
  if(at EQUAL -1 OR NOT WIDTH EQUAL 768 OR NOT LEFT EQUAL 0)
    message(FATAL_ERROR "${SRC}: a backdrop starts with <svg ... ${wide_root}> (or, without side parts, ${tall_root})")
  endif()
endif()
set(band "width=\"${WIDTH}\" height=\"1024\" viewBox=\"${LEFT} ${TOP} ${WIDTH} ${HEIGHT}\" preserveAspectRatio=\"none\"")
string(REPLACE "${root}" "${band}" svg "${svg}")
file(WRITE "${OUT}" "${svg}")
