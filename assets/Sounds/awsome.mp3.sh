# awsome: the praise voice "Awesome!".
speak "Awesome!"
