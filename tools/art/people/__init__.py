"""The figure kit: turns one line of description into a person's pictures. See docs/people.md."""
