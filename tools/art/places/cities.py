"""What sets the cities apart: their colours, their landmarks and what grows there."""

from dataclasses import dataclass
from typing import Callable

from . import landmarks, outdoors


@dataclass(frozen=True)
class City:
    name: str
    sky: tuple  # zenith, middle, horizon
    far: str
    near: str
    accent: str  # neon and awnings
    moon: str
    ground: str
    water: str
    walls: tuple
    tree: Callable
    landmarks: tuple
    height: int  # of the ordinary houses on the horizon
    hills: bool = False


NEW_YORK = City(
    name="NewYork",
    sky=("#141A3C", "#3B3572", "#C46F80"),
    far="#463F7C",
    near="#232450",
    accent="#F7DC94",
    moon="#F4E9CF",
    ground="#4A4C74",
    water="#1F3F6E",
    walls=("#7D4A45", "#5D5C8C", "#8C6F5A", "#4C6284"),
    tree=outdoors.plane_tree,
    landmarks=(landmarks.bridge, landmarks.spire_tower, landmarks.needle_tower),
    height=330,
)
CHICAGO = City(
    name="Chicago",
    sky=("#211A24", "#66382F", "#DE8A48"),
    far="#6B4038",
    near="#33222A",
    accent="#FF9A4A",
    moon="#F6C98E",
    ground="#5C4A4A",
    water="#24505E",
    walls=("#94503A", "#6E5A54", "#A5764E", "#5A6068"),
    tree=outdoors.plane_tree,
    landmarks=(landmarks.factory, landmarks.clock_tower, landmarks.elevated_train),
    height=280,
)
HOLLYWOOD = City(
    name="Hollywood",
    sky=("#35235E", "#C9506A", "#FFC46B"),
    far="#9A4868",
    near="#47254E",
    accent="#FFD36B",
    moon="#FFE9A8",
    ground="#8A6468",
    water="#356A92",
    walls=("#D9A878", "#C4786A", "#E0C8A0", "#9A7A9C"),
    tree=outdoors.palm,
    landmarks=(landmarks.observatory, landmarks.radio_mast, landmarks.studio),
    height=130,
    hills=True,
)
LAS_VEGAS = City(
    name="LasVegas",
    sky=("#06070F", "#160F2E", "#5E1F66"),
    far="#43286A",
    near="#1A1332",
    accent="#FF4FA8",
    moon="#D9D2FF",
    ground="#3E3252",
    water="#1C5A7A",
    walls=("#5B3F80", "#84365E", "#2F5A78", "#7A5E48"),
    tree=outdoors.cactus,
    landmarks=(landmarks.big_wheel, landmarks.star_sign, landmarks.casino_dome),
    height=190,
    hills=True,
)
MIAMI = City(
    name="Miami",
    sky=("#12506E", "#3AA9B0", "#FFA9B8"),
    far="#B583AE",
    near="#2A5578",
    accent="#5CF2E0",
    moon="#FFE3E0",
    ground="#6F8196",
    water="#1F8F9E",
    walls=("#E58FA8", "#62BDB6", "#E8D6B0", "#A996D0"),
    tree=outdoors.palm,
    landmarks=(landmarks.lighthouse, landmarks.beach_hotel, landmarks.liner),
    height=170,
)
COUNTRY = City(
    name="Event",
    sky=("#0B1E28", "#1D5052", "#C2BE72"),
    far="#2C5E56",
    near="#14302F",
    accent="#FFC857",
    moon="#FFD98A",
    ground="#55543E",
    water="#1F4A55",
    walls=("#8E3A30", "#7A6648", "#5E6A58", "#8A5632"),
    tree=outdoors.fir,
    landmarks=(landmarks.windpump, landmarks.silo, landmarks.big_wheel),
    height=0,
    hills=True,
)

CITIES = (NEW_YORK, CHICAGO, HOLLYWOOD, LAS_VEGAS, MIAMI)
EVERYWHERE = (*CITIES, COUNTRY)
