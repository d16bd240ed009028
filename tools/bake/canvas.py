"""The little of cairo and librsvg that the bake needs. Called in process: a program for each sprite is too slow."""

import ctypes
from contextlib import contextmanager
from ctypes import POINTER, Structure, byref, c_char_p, c_double, c_int, c_size_t, c_uint32, c_void_p
from enum import IntEnum
from functools import cache

from bake.errors import BakeError

FORMAT_ARGB32 = 0
EXTEND_PAD = 3


class Blend(IntEnum):
    SOURCE = 1
    OVER = 2
    UNDER = 7
    COLOR_DODGE = 19


class _Rectangle(Structure):
    _fields_ = [(name, c_double) for name in ("x", "y", "width", "height")]


class _Error(Structure):
    _fields_ = [("domain", c_uint32), ("code", c_int), ("message", c_char_p)]


_SIGNATURES = {
    "cairo_image_surface_create_for_data": (c_void_p, c_void_p, c_int, c_int, c_int, c_int),
    "cairo_surface_destroy": (None, c_void_p),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_destroy": (None, c_void_p),
    "cairo_scale": (None, c_void_p, c_double, c_double),
    "cairo_translate": (None, c_void_p, c_double, c_double),
    "cairo_rectangle": (None, c_void_p, c_double, c_double, c_double, c_double),
    "cairo_clip": (None, c_void_p),
    "cairo_set_operator": (None, c_void_p, c_int),
    "cairo_set_source_surface": (None, c_void_p, c_void_p, c_double, c_double),
    "cairo_get_source": (c_void_p, c_void_p),
    "cairo_pattern_set_extend": (None, c_void_p, c_int),
    "cairo_paint": (None, c_void_p),
    "rsvg_handle_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, c_void_p, c_void_p),
    "g_object_unref": (None, c_void_p),
}


@cache
def _library():
    # Looking a name up in librsvg also searches what it links to: cairo and GObject.
    library = ctypes.CDLL("librsvg-2.so.2")
    for name, (result, *arguments) in _SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


class Canvas:
    """Pixels as cairo keeps them: blue, green, red and alpha, the colours multiplied by alpha."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 4)

    @property
    def alpha(self):
        return self.pixels[3::4]

    @alpha.setter
    def alpha(self, values):
        self.pixels[3::4] = values

    def rgba(self):
        swapped = bytearray(self.pixels)
        swapped[0::4], swapped[2::4] = self.pixels[2::4], self.pixels[0::4]
        return swapped

    def draw_svg(self, text, size, scale=(1, 1), at=(0, 0)):
        """Draws an SVG whose root has the given size."""
        native, data, error = _library(), text.encode(), POINTER(_Error)()
        handle = native.rsvg_handle_new_from_data(data, len(data), byref(error))
        if handle:
            with self._context() as context:
                native.cairo_translate(context, *at)
                native.cairo_scale(context, *scale)
                native.cairo_rectangle(context, 0, 0, *size)
                native.cairo_clip(context)
                native.rsvg_handle_render_document(handle, context, byref(_Rectangle(0, 0, *size)), byref(error))
            native.g_object_unref(handle)
        if error:
            raise BakeError(error.contents.message.decode().strip())

    def paint(self, source, x=0, y=0, blend=Blend.OVER, repeat_edges=False):
        native = _library()
        with source._surface() as surface, self._context() as context:
            native.cairo_set_operator(context, blend)
            native.cairo_set_source_surface(context, surface, x, y)
            if repeat_edges:
                native.cairo_pattern_set_extend(native.cairo_get_source(context), EXTEND_PAD)
            native.cairo_paint(context)

    def cut(self, x, y, width, height):
        """A copy of a rectangle. Where that reaches outside, the outermost pixels are repeated."""
        part = Canvas(width, height)
        part.paint(self, -x, -y, Blend.SOURCE, repeat_edges=True)
        return part

    def copy(self):
        return self.cut(0, 0, self.width, self.height)

    @contextmanager
    def _surface(self):
        address = ctypes.addressof(ctypes.c_char.from_buffer(self.pixels))
        surface = _library().cairo_image_surface_create_for_data(
            address, FORMAT_ARGB32, self.width, self.height, self.width * 4
        )
        try:
            yield surface
        finally:
            _library().cairo_surface_destroy(surface)

    @contextmanager
    def _context(self):
        with self._surface() as surface:
            context = _library().cairo_create(surface)
            try:
                yield context
            finally:
                _library().cairo_destroy(context)
