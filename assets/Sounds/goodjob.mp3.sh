# goodjob: the praise voice "Good job!".
speak "Good job!"
