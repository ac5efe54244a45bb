"""The interface pictures under sprites/ui/, in reference px of a 1080 x 1920 screen. PICTURES maps
each name to (width, height, drawing); BORDERS gives the nine-slice border of the stretchable ones."""

from . import ui_frames, ui_icons, ui_scenes

PICTURES = {}
for _table in (ui_frames.PICTURES, ui_icons.PICTURES, ui_scenes.PICTURES):
    for _name, _picture in _table.items():
        assert _name not in PICTURES, _name
        PICTURES[_name] = _picture

BORDERS = dict(ui_frames.BORDERS)
