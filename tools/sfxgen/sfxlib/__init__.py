"""Sound synthesis for the game: signal building blocks (dsp), the one-shot and looping
effects (effects) and the background music loop (music)."""
