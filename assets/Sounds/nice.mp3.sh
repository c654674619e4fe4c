# nice: the praise voice "Nice!".
speak "Nice!"
