# weldone: the praise voice "Well done!".
speak "Well done!"
