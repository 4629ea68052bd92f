#!/usr/bin/env python3
"""The judges' page in headless Chromium, driven through ChromeDriver, as two judges
against the program's server on the loopback address: enter points, lose the connection
and send again, a wrong token, two judges at once.

    judge_page_test.py HOST_PROGRAM [--screenshot FILE]

HOST_PROGRAM serves the pages (see JudgePageHost.cpp). With --screenshot, a picture of
judge 1's page at the size of a phone (390 x 844) is saved. Ends with a line
"N passed, N failed"."""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Host:
    """The program's server with a small contest, commanded line by line."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        self.port = int(self.process.stdout.readline().split()[1])
        self.links = {}
        for _ in range(3):
            _, judge, link = self.process.stdout.readline().split()
            self.links[int(judge)] = link

    def command(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = []
        while True:
            reply = self.process.stdout.readline().strip()
            if reply == "ok" or not reply:
                return answer
            answer.append(reply)

    def points(self):
        return set(self.command("points"))

    def close(self):
        try:
            self.command("quit")
        except BrokenPipeError:
            pass
        self.process.wait(timeout=10)


class Browser:
    """One headless Chromium, as one judge's phone, through ChromeDriver's protocol."""

    def __init__(self, driver_url, profile):
        options = {
            "binary": "/usr/bin/chromium",
            "args": ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                     "--user-data-dir=" + profile],
            # A phone's screen: 390 x 844 points.
            "mobileEmulation": {"deviceMetrics": {"width": 390, "height": 844, "pixelRatio": 1}},
        }
        self.url = driver_url
        answer = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:chromeOptions": options}}})
        self.session = self.url + "/session/" + answer["sessionId"]

    def call(self, method, path, body=None, base=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request((base or self.url) + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=60) as response:
            return json.loads(response.read())["value"]

    def do(self, method, path, body=None):
        return self.call(method, path, body, base=self.session)

    def open(self, url):
        self.do("POST", "/url", {"url": url})

    def script(self, code, *args):
        return self.do("POST", "/execute/sync", {"script": code, "args": list(args)})

    def click_points(self, item, points):
        """Clicks the button of the points (0 to 10 in halves) of an item."""
        self.script("document.querySelectorAll('.posten')[arguments[0] - 1]"
                    ".querySelectorAll('.knoepfe button')[arguments[1]].click()",
                    item, int(points * 2))

    def send(self):
        self.script("document.getElementById('senden').click()")

    def text(self, element_id):
        return self.script("return document.getElementById(arguments[0]).textContent", element_id)

    def body(self):
        return self.script("return document.body.textContent")

    def received(self):
        """The items the page shows as received, with their points as shown."""
        return self.script("""return Array.from(document.querySelectorAll('.posten')).map(
            (p, i) => [i + 1, p.querySelector('.status')?.textContent || '']).filter(
            ([, s]) => s.startsWith('empfangen')).map(([i, s]) => i + ' ' + s)""")

    def queued(self):
        return self.script("return JSON.parse(localStorage.getItem("
                           "'punktwerter:' + location.pathname.replace(/\\/$/, '')) || '[]').length")

    def screenshot(self, path):
        with open(path, "wb") as picture:
            picture.write(base64.b64decode(self.do("GET", "/screenshot")))

    def close(self):
        try:
            self.do("DELETE", "")
        except (urllib.error.URLError, OSError):
            pass


def wait_for(what, condition, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def main():
    program = sys.argv[1]
    screenshot = sys.argv[sys.argv.index("--screenshot") + 1] if "--screenshot" in sys.argv else None
    passed, failed = 0, 0
    profiles = tempfile.mkdtemp()
    driver_port = free_port()
    driver = subprocess.Popen(["/usr/bin/chromedriver", "--port=%d" % driver_port],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    driver_url = "http://127.0.0.1:%d" % driver_port
    host = Host(program)
    browsers = []

    def check(name, test):
        nonlocal passed, failed
        try:
            test()
            passed += 1
            print("PASS", name, flush=True)
        except Exception as error:  # any failure of one case is reported, the rest go on
            failed += 1
            print("FAIL", name, "-", repr(error), flush=True)

    try:
        def driver_ready():
            try:
                return urllib.request.urlopen(driver_url + "/status", timeout=2).status == 200
            except OSError:
                return False

        wait_for("the browser's driver", driver_ready)
        first = Browser(driver_url, os.path.join(profiles, "one"))
        second = Browser(driver_url, os.path.join(profiles, "two"))
        browsers += [first, second]
        host.command("fly 1")

        def enter_and_send():
            first.open(host.links[1])
            wait_for("the flying participant", lambda: "Anna Müller" in first.text("wer"))
            assert "Baubewertung" in first.text("wer")
            assert "Gesamteindruck" in first.body() and "Detailtreue" in first.body()
            first.click_points(1, 7.5)
            first.click_points(2, 8)
            first.send()
            wait_for("both points received", lambda: len(first.received()) == 2)
            assert first.received() == ["1 empfangen: 7,5", "2 empfangen: 8,0"], first.received()
            assert host.points() == {"points 1 1 1 1 1=7.5 2=8"}, host.points()
            if screenshot:
                first.click_points(3, 6.5)
                first.screenshot(screenshot)

        def lose_connection_and_send_again():
            host.command("stop")
            first.click_points(3, 9)
            first.send()
            wait_for("the page to notice", lambda: "Keine Verbindung" in first.text("netz"))
            assert first.queued() == 1
            assert "gesendet, noch nicht bestätigt" in first.body()
            host.command("start")
            wait_for("the kept points sent", lambda: first.queued() == 0, seconds=20)
            wait_for("item 3 received", lambda: len(first.received()) == 3)
            assert host.points() == {"points 1 1 1 1 1=7.5 2=8 3=9"}, host.points()

        def two_judges_at_once():
            second.open(host.links[2])
            wait_for("judge 2's page", lambda: "Punktwerter 2" in second.text("titel"))
            for item, points in ((1, 6), (2, 6.5), (3, 7)):
                second.click_points(item, points)
                first.click_points(item, 10 - points)
            second.send()
            first.send()
            wait_for("both judges received", lambda: len(second.received()) == 3 and
                     first.queued() == 0 and second.queued() == 0)
            assert host.points() == {"points 1 1 1 1 1=4 2=3.5 3=3",
                                     "points 1 1 1 2 1=6 2=6.5 3=7"}, host.points()

        def next_participant_is_shown():
            host.command("fly 2")
            wait_for("Bernd on the page", lambda: "Bernd" in first.text("wer"), seconds=10)
            assert first.received() == []

        def wrong_token_gets_nothing():
            wrong = host.links[1].rsplit("/", 1)[0] + "/" + "0" * 32
            second.open(wrong)
            assert "Nicht gefunden" in second.body(), second.body()
            assert "Senden" not in second.body()

        check("enter and send", enter_and_send)
        check("lose the connection and send again", lose_connection_and_send_again)
        check("two judges at once", two_judges_at_once)
        check("the next participant is shown", next_participant_is_shown)
        check("a wrong token gets nothing", wrong_token_gets_nothing)
    except Exception as error:
        failed += 1
        print("FAIL setting up the browser -", repr(error), flush=True)
    finally:
        for browser in browsers:
            browser.close()
        host.close()
        driver.terminate()
        driver.wait(timeout=10)
        shutil.rmtree(profiles, ignore_errors=True)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
