# wow: the praise voice "Wow!".
speak "Wow!"
