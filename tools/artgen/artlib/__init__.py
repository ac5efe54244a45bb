"""Code-drawn pictures for the game: the drawings, the SVG writer and the catalogue."""
