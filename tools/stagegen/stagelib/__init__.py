"""The stage generator's parts: layouts in, templates out."""
