# perfect: the praise voice "Perfect!".
speak "Perfect!"
