#!/usr/bin/env python3
"""Reads the league pages back from a real headless Chromium.

Usage: site_browser.py SITE_DIR SCREENSHOT.png

Prints, one a line, tab-separated:
  page PAGE LANG CHARSET SCRIPTS TITLE   each page as the browser took it
  table PAGE CAPTION CELL CELL ...   every row of every table, as rendered
  ref PAGE TAG VALUE ok|missing      every href and src as written, and whether
                                     it names a file of the folder
  width PAGE W H SCROLLWIDTH FRAMES  the page's scroll width at each window
                                     size, and how many tables scroll inside
                                     their frame there
  media PAGE MEDIA BACKGROUND NAV    the page's background colour and whether
                                     its navigation shows, for the screen in
                                     light and dark mode and for print
  shot PATH WIDTH HEIGHT INKED       the standings at 1280 x 800; INKED: the
                                     pixels in a thousand not of the corner's colour
Exits 3 when Chromium, its driver or Selenium cannot be had (the caller skips).
"""
import os
import struct
import sys
import tempfile
import urllib.parse
import zlib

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
    # The machine's network is closed, and the profile is new and empty.
    for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                 "--hide-scrollbars"]:
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        # Chromium will not start as root with its sandbox.
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(chromedriver), options=options)


def png_rows(path):
    """The width, the bytes per pixel and the unfiltered rows of an 8-bit,
    non-interlaced RGB or RGBA PNG, as Chromium saves its screenshots."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                raise ValueError(path + ": a PNG of a kind this reader does not know")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    bpp = 3 if colour == 2 else 4
    stride = width * bpp
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, bpp, rows


def inked(path):
    width, bpp, rows = png_rows(path)
    corner = rows[0][:bpp]
    other = sum(1 for row in rows for x in range(0, len(row), bpp) if row[x:x + bpp] != corner)
    return width, len(rows), other * 1000 // (width * len(rows))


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
                print("\t".join(["page", page, driver.execute_script("return document.documentElement.lang"),
                                 driver.execute_script("return document.characterSet"),
                                 str(driver.execute_script("return document.scripts.length")), driver.title]))
                for table in driver.find_elements(By.TAG_NAME, "table"):
                    caption = table.find_elements(By.TAG_NAME, "caption")
                    title = caption[0].text if caption else ""
                    for row in table.find_elements(By.CSS_SELECTOR, "tbody tr"):
                        cells = [c.text for c in row.find_elements(By.TAG_NAME, "td")]
                        print("\t".join(["table", page, title] + cells))
                refs = driver.execute_script(
                    "return [...document.querySelectorAll('[href],[src]')].map(e => [e.tagName.toLowerCase(),"
                    " e.getAttribute('href') ?? e.getAttribute('src'), e.href ?? e.src])")
                for tag, written, resolved in refs:
                    path = urllib.parse.unquote(urllib.parse.urlparse(resolved).path)
                    found = resolved.startswith("file://") and os.path.isfile(path)
                    print("\t".join(["ref", page, tag, written, "ok" if found else "missing"]))
                for width, height in [(360, 740), (1280, 800)]:
                    driver.set_window_size(width, height)
                    driver.get(url)
                    inner = driver.execute_script("return window.innerWidth")
                    scroll = driver.execute_script("return document.documentElement.scrollWidth")
                    frames = driver.execute_script(
                        "return [...document.querySelectorAll('.scroll')]"
                        ".filter(f => f.scrollWidth > f.clientWidth).length")
                    print("\t".join(["width", page, str(inner), str(height), str(scroll), str(frames)]))
            driver.set_window_size(1280, 800)
            driver.get("file://" + os.path.abspath(os.path.join(site, "index.html")))
            for media, scheme in [("screen", "light"), ("screen", "dark"), ("print", "light")]:
                driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                    "media": media, "features": [{"name": "prefers-color-scheme", "value": scheme}]})
                background = driver.execute_script("return getComputedStyle(document.body).backgroundColor")
                nav = driver.execute_script("return getComputedStyle(document.querySelector('nav')).display")
                print("\t".join(["media", "index.html", media + "/" + scheme, background, nav]))
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})
            driver.save_screenshot(shot)
        finally:
            driver.quit()
    print("\t".join(["shot", shot] + [str(n) for n in inked(shot)]))


main()
