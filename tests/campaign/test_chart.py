import io
import unittest

from campaign import Report
from chart import chart, merge, read_table, went_on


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
        self.assertNotIn("stopped inside", picture)

    def test_a_chapter_that_a_run_stopped_inside_is_drawn_unfinished_unless_another_run_played_it_whole(self):
        def table(chapters, day, stuck):
            report = Report(io.StringIO())
            report.chapters = {number: {"firstDay": first, "fights": 2, "lost": 0} for number, first in chapters}
            report.day = day
            # What a run that stops on the way prints before its table.
            said = f"stuck in chapter {chapters[-1][0]} at task 3: LEVEL_FLOOR\n" if stuck else ""
            return read_table(said + report.summary() + "\n")

        stopped = table([(7, 0.0), (8, 1.5)], 4.75, stuck=True)
        self.assertEqual([(row["chapter"], row["days"], row.get("unfinished", False)) for row in stopped],
                         [(7, 1.5, False), (8, 3.25, True)])
        picture = chart(stopped, "A run that stopped")
        self.assertEqual(picture.count('fill="#c9a227"'), 1)
        self.assertEqual(picture.count('fill="none" stroke="#c9a227"'), 1)
        self.assertIn("stopped inside", picture)

        # The leg from the next save plays chapter 8 whole, in whichever order the two are named.
        whole = table([(8, 0.0), (9, 2.0)], 2.0, stuck=False)
        for tables in ([stopped, whole], [whole, stopped]):
            merged = merge(tables)
            self.assertEqual([(row["chapter"], row["days"], row.get("unfinished", False)) for row in merged],
                             [(7, 1.5, False), (8, 2.0, False)])

    def test_a_run_that_went_on_from_where_it_stopped_draws_the_chapter_it_stopped_inside_once(self):
        stopped = [{"chapter": 68, "days": 0.75, "lost": 0, "first": "won"},
                   {"chapter": 69, "days": 6.75, "lost": 1, "first": "-", "unfinished": True}]
        going_on = [{"chapter": 69, "days": 55.5, "lost": 0, "first": "won"},
                    {"chapter": 70, "days": 0.5, "lost": 2, "first": "lost"}]
        self.assertEqual(went_on([stopped, going_on]), [
            {"chapter": 68, "days": 0.75, "lost": 0, "first": "won"},
            {"chapter": 69, "days": 62.25, "lost": 1, "first": "won"},
            {"chapter": 70, "days": 0.5, "lost": 2, "first": "lost"},
        ])


class Fights(unittest.TestCase):
    def test_the_table_counts_the_fights_of_the_story_and_the_log_every_fight(self):
        """The daily heist is fought beside the story, once a visit while it is won: its fights are logged, and a lost
        one neither counts as a chapter's fight lost nor takes the place of the chapter fight's first try."""
        log = io.StringIO()
        report = Report(log)
        for kind, won in (("heist", False), ("ladder", True), ("heist", True), ("chapter", True), ("heist", False)):
            report.fight(11, kind, won)
        self.assertEqual(report.chapters[12], {"firstDay": 0, "fights": 2, "lost": 0, "chapterTries": 1, "firstTry": "won"})
        self.assertEqual(log.getvalue().count("# fight heist in chapter 12: lost\n"), 2)


if __name__ == "__main__":
    unittest.main()
