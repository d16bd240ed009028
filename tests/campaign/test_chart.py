import io
import unittest

from campaign import Report
from chart import chart, read_table


class Chart(unittest.TestCase):
    def test_the_picture_has_a_bar_for_each_chapter_that_the_report_counts(self):
        report = Report(io.StringIO())
        report.chapters = {
            3: {"firstDay": 0, "fights": 6, "lost": 0, "firstTry": "won"},
            4: {"firstDay": 0.75, "fights": 8, "lost": 2, "firstTry": "lost"},
            # The chapter that the run stopped on reaching.
            5: {"firstDay": 22.0, "fights": 0, "lost": 0},
        }
        report.day = 22.0
        output = "day 22.00  chapter  5  task 0/7\n" + report.summary() + "\nwall time 25 s, of which wait 15 s\n"

        rows = read_table(output)
        self.assertEqual([(row["chapter"], row["days"], row["lost"]) for row in rows], [(3, 0.75, 0), (4, 21.25, 2)])
        picture = chart(rows, "A run")
        self.assertEqual(picture.count('fill="#c9a227"'), 2)
        # Past the days drawn, the bar is cut off and says how long the chapter took; a lost fight is marked.
        self.assertIn(">21.25</text>", picture)
        self.assertIn('fill="white">2</text>', picture)


if __name__ == "__main__":
    unittest.main()
