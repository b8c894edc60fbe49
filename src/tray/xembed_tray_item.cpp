// SPDX-FileCopyrightText: 2026 The Tarrowby developers
//
// SPDX-License-Identifier: MIT

#include "xembed_tray_item.h"

#include "system_tray_item.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace tarrowby {

namespace {

// The system tray protocol's opcode that asks the tray to take a window in.
constexpr uint32_t SystemTrayRequestDock = 0;
// The XEmbed message with which the tray says that it took the window in.
constexpr uint32_t XEmbedEmbeddedNotify = 0;
// How long a tray may take to say so before the icon shows all the same.
constexpr int EmbeddedNotifyGraceMs = 2000;

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* x11Connection()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const QByteArray& name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, name.size(), name.constData()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window that holds the system tray of the display's default screen, as $DISPLAY names it.
xcb_window_t trayWindow(xcb_connection_t* connection)
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    const xcb_atom_t selection =
        internAtom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen));
    if (selection == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    return owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the tray composes its icons with their transparency: it names a visual of 32 bits.
bool trayHasAlpha(xcb_connection_t* connection, xcb_window_t tray)
{
    const xcb_atom_t property = internAtom(connection, "_NET_SYSTEM_TRAY_VISUAL");
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, false, tray, property, XCB_ATOM_VISUALID, 0, 1), nullptr),
        &std::free);
    if (property == XCB_ATOM_NONE || !reply ||
        xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_visualid_t)))
        return false;
    const xcb_visualid_t visual =
        *static_cast<xcb_visualid_t*>(xcb_get_property_value(reply.get()));
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
         xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth)) {
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem;
                 xcb_visualtype_next(&type)) {
                if (type.data->visual_id == visual)
                    return depth.data->depth == 32;
            }
        }
    }
    return false;
}

} // namespace

XEmbedTrayItem::XEmbedTrayItem()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    , m_menu(std::make_unique<QMenu>())
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_QuitOnClose, false);
    // GNOME's size for a tray icon, until the tray gives the one it wants.
    resize(22, 22);
    m_showAnyway.setSingleShot(true);
    m_showAnyway.setInterval(EmbeddedNotifyGraceMs);
    connect(&m_showAnyway, &QTimer::timeout, this, &QWidget::show);
    if (xcb_connection_t* connection = x11Connection())
        m_xembedAtom = internAtom(connection, "_XEMBED");
    qApp->installNativeEventFilter(this);
}

XEmbedTrayItem::~XEmbedTrayItem()
{
    qApp->removeNativeEventFilter(this);
}

std::unique_ptr<TrayItem> XEmbedTrayItem::createIfAvailable()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return nullptr;
    const xcb_window_t tray = trayWindow(connection);
    if (tray == XCB_WINDOW_NONE)
        return nullptr;
    auto item = std::make_unique<XEmbedTrayItem>();
    if (trayHasAlpha(connection, tray))
        item->setAttribute(Qt::WA_TranslucentBackground);
    return item;
}

bool XEmbedTrayItem::dock()
{
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t tray = connection ? trayWindow(connection) : xcb_window_t(XCB_WINDOW_NONE);
    if (tray == XCB_WINDOW_NONE)
        return false;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = tray;
    request.type = internAtom(connection, "_NET_SYSTEM_TRAY_OPCODE");
    request.data.data32[0] = XCB_CURRENT_TIME;
    request.data.data32[1] = SystemTrayRequestDock;
    request.data.data32[2] = xcb_window_t(winId());
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, false, tray, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&request));
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(connection, sent), &std::free);
    return !error;
}

void XEmbedTrayItem::setActions(std::function<void()> activate, QList<TrayMenuEntry> menu)
{
    m_activate = std::move(activate);
    SystemTrayItem::fillMenu(*m_menu, std::move(menu));
}

void XEmbedTrayItem::setCountdown(const QString& countdown)
{
    setToolTip(countdown);
    setAccessibleName(countdown);
}

void XEmbedTrayItem::setIcon(const QIcon& icon)
{
    m_icon = icon;
    // Docked once the icon is there: the tray shows what it takes in at once. The icon is shown
    // only once the tray has taken it in: mapped before, it stays hidden in some trays (IceWM's),
    // which take the unmapping that comes with moving it into the tray for the icon going away.
    if (!isVisible() && !m_showAnyway.isActive() && dock())
        m_showAnyway.start();
    update();
}

bool XEmbedTrayItem::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !m_showAnyway.isActive())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->window == xcb_window_t(winId()) && client->type == m_xembedAtom &&
        client->data.data32[1] == XEmbedEmbeddedNotify) {
        m_showAnyway.stop();
        // Qt itself maps the window on this message; the widget follows once Qt has seen it.
        QMetaObject::invokeMethod(this, &QWidget::show, Qt::QueuedConnection);
    }
    return false;
}

void XEmbedTrayItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    m_icon.paint(&painter, rect());
}

void XEmbedTrayItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        m_menu->popup(event->globalPosition().toPoint());
    else if (event->button() == Qt::LeftButton && m_activate)
        m_activate();
}

void XEmbedTrayItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_activate)
        m_activate();
}

} // namespace tarrowby
