"""How a bad source is reported."""


class BakeError(Exception):
    """A source that cannot be baked. The message starts with the source's name."""


def gather(futures):
    """The results of all jobs in order, or one error that names every source that failed."""
    results, failures = [], []
    for future in futures:
        try:
            results.append(future.result())
        except BakeError as error:
            failures.append(str(error))
    if failures:
        raise BakeError("\n".join(failures))
    return results
