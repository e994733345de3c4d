#!/usr/bin/env python3
"""Reads the league pages back from a real headless Chromium.

Usage: site_browser.py SITE_DIR SCREENSHOT.png

Prints, one a line, tab-separated:
  table PAGE CAPTION CELL CELL ...   every row of every table, as rendered
  link PAGE HREF ok|missing          every link, resolved against the folder
  width PAGE W H SCROLLWIDTH         the page's scroll width at each window size
  shot PATH BYTES                    the standings at 1280 x 800
Exits 3 when Chromium or its driver cannot be had (the caller skips).
"""
import os
import sys
import tempfile
import urllib.parse

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:
    print("python3-selenium is not installed", file=sys.stderr)
    sys.exit(3)


def find(names):
    for name in names:
        for folder in os.environ.get("PATH", "").split(os.pathsep):
            path = os.path.join(folder, name)
            if os.access(path, os.X_OK):
                return path
    return None


def driver_for(profile):
    browser = find(["chromium", "chromium-headless-shell", "chromium-browser"])
    chromedriver = find(["chromedriver"])
    if browser is None or chromedriver is None:
        print("chromium or chromedriver is not installed", file=sys.stderr)
        sys.exit(3)
    options = webdriver.ChromeOptions()
    options.binary_location = browser
    for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                 "--hide-scrollbars"]:
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        # Chromium will not start as root with its sandbox.
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(chromedriver), options=options)


def main():
    site, shot = sys.argv[1], sys.argv[2]
    pages = sorted(name for name in os.listdir(site) if name.endswith(".html"))
    with tempfile.TemporaryDirectory() as profile:
        driver = driver_for(profile)
        try:
            for page in pages:
                url = "file://" + os.path.abspath(os.path.join(site, page))
                driver.set_window_size(1280, 800)
                driver.get(url)
                for table in driver.find_elements(By.TAG_NAME, "table"):
                    caption = table.find_elements(By.TAG_NAME, "caption")
                    title = caption[0].text if caption else ""
                    for row in table.find_elements(By.CSS_SELECTOR, "tbody tr"):
                        cells = [c.text for c in row.find_elements(By.TAG_NAME, "td")]
                        print("\t".join(["table", page, title] + cells))
                for a in driver.find_elements(By.TAG_NAME, "a"):
                    href = a.get_attribute("href")
                    path = urllib.parse.urlparse(href).path
                    print("\t".join(["link", page, os.path.basename(path),
                                     "ok" if href.startswith("file://") and os.path.isfile(path) else "missing"]))
                for width, height in [(360, 740), (1280, 800)]:
                    driver.set_window_size(width, height)
                    driver.get(url)
                    inner = driver.execute_script("return window.innerWidth")
                    scroll = driver.execute_script("return document.documentElement.scrollWidth")
                    print("\t".join(["width", page, str(inner), str(height), str(scroll)]))
            driver.set_window_size(1280, 800)
            driver.get("file://" + os.path.abspath(os.path.join(site, "index.html")))
            driver.save_screenshot(shot)
            print("\t".join(["shot", shot, str(os.path.getsize(shot))]))
        finally:
            driver.quit()


main()
