// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayWatch.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

struct FreeDeleter {
    void operator()(void *pointer) const { std::free(pointer); }
};
template<typename Reply>
using Owned = std::unique_ptr<Reply, FreeDeleter>;

QRect toQRect(const xcb_rectangle_t &box)
{
    return {box.x, box.y, box.width, box.height};
}

} // namespace

DisplayWatch::DisplayWatch()
{
    if (!setUp() && problem_.isEmpty())
        problem_ = QStringLiteral("cannot watch the X server");
}

DisplayWatch::~DisplayWatch()
{
    if (connection_)
        xcb_disconnect(connection_);
}

bool DisplayWatch::setUp()
{
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        problem_ = QStringLiteral("cannot connect to the X server on DISPLAY=%1")
                       .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
        return false;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int skip = 0; skip < screenNumber; ++skip)
        xcb_screen_next(&screens);
    root_ = screens.data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t *test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present) {
        problem_ = QStringLiteral("the X server lacks the DAMAGE or the XTEST extension");
        return false;
    }
    damageEventBase_ = damage->first_event;
    // The server only reports damage to clients that said which version they speak.
    Owned<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION,
                                              XCB_DAMAGE_MINOR_VERSION), nullptr));
    if (!version)
        return false;

    // Damage on the root window reports drawing into every window on the
    // screen, so no drawing can slip past before a new window is known.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    sync();
    return !xcb_connection_has_error(connection_);
}

std::optional<Instant> DisplayWatch::waitForFirstFrame(QSize size, Instant deadline)
{
    wantedSize_ = size;
    window_ = 0;
    drawings_.clear();
    while (drawings_.empty() && BenchClock::now() < deadline)
        watchUntil(std::min(deadline, BenchClock::now() + std::chrono::milliseconds(5)));
    if (drawings_.empty())
        return std::nullopt;
    return drawings_.front().at;
}

double DisplayWatch::shownShare()
{
    if (!window_)
        return 0;
    const auto width = std::uint16_t(windowOnRoot_.width());
    const auto height = std::uint16_t(windowOnRoot_.height());
    Owned<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0, 0, width,
                                   height, ~0u), nullptr));
    if (!image || image->depth != 24)
        return 0;
    // Depth 24 comes as 32 bits a pixel; the top byte is padding.
    const auto *pixels = reinterpret_cast<const std::uint32_t *>(xcb_get_image_data(image.get()));
    const std::size_t count = std::size_t(xcb_get_image_data_length(image.get())) / 4;
    const auto lit = std::count_if(pixels, pixels + count,
                                   [](std::uint32_t pixel) { return (pixel & 0xFFFFFFu) != 0; });
    return count ? double(lit) / double(count) : 0;
}

void DisplayWatch::watchUntil(Instant deadline)
{
    const int descriptor = xcb_get_file_descriptor(connection_);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
            const Owned<xcb_generic_event_t> owned(event);
            handle(*event, BenchClock::now());
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - BenchClock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_))
            return;
        pollfd readable{descriptor, POLLIN, 0};
        poll(&readable, 1, int(left.count()));
    }
}

std::vector<Drawing> DisplayWatch::takeDrawings()
{
    return std::exchange(drawings_, {});
}

void DisplayWatch::handle(const xcb_generic_event_t &event, Instant at)
{
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == damageEventBase_ + XCB_DAMAGE_NOTIFY) {
        const auto &damage = reinterpret_cast<const xcb_damage_notify_event_t &>(event);
        const QRect area = toQRect(damage.area) & windowOnRoot_;
        if (window_ && !area.isEmpty())
            drawings_.push_back({at, area.translated(-windowOnRoot_.topLeft())});
        return;
    }
    switch (type) {
    case XCB_MAP_NOTIFY:
        noteMapped(reinterpret_cast<const xcb_map_notify_event_t &>(event).window, at);
        break;
    case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t &>(event).window == window_)
            window_ = 0;
        break;
    case XCB_CONFIGURE_NOTIFY: {
        const auto &configure = reinterpret_cast<const xcb_configure_notify_event_t &>(event);
        if (configure.window == window_)
            windowOnRoot_ = QRect(configure.x, configure.y, configure.width, configure.height);
        break;
    }
    default:
        break;
    }
}

void DisplayWatch::noteMapped(xcb_window_t window, Instant at)
{
    Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry || QSize(geometry->width, geometry->height) != wantedSize_)
        return;
    window_ = window;
    mappedAt_ = at;
    windowOnRoot_ = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
    drawings_.clear();
}

void DisplayWatch::moveTo(QPoint inWindow)
{
    pointer_ = windowOnRoot_.topLeft() + inWindow;
    fakeInput(XCB_MOTION_NOTIFY, 0);
}

void DisplayWatch::press()
{
    fakeInput(XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1);
}

Instant DisplayWatch::release()
{
    fakeInput(XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1);
    return BenchClock::now();
}

// Returns once the server has handled the input.
void DisplayWatch::fakeInput(std::uint8_t type, std::uint8_t detail)
{
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, std::int16_t(pointer_.x()),
                        std::int16_t(pointer_.y()), 0);
    sync();
}

void DisplayWatch::sync()
{
    Owned<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}
