# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's own definitions that turn its easy mistakes into compile errors, for
# every part of the game built with Qt:
# - signals and slots by their macros only (Q_SIGNALS, Q_EMIT);
# - no connection that narrows a signal's argument into a slot's;
# - no QByteArray read as a char pointer, no QString taken as a QUrl;
# - nothing Qt deprecated by 6.4, the oldest Qt the game builds with, while
#   what a newer Qt deprecates still warns, well before it is removed;
# - in a debug build, QList's iterators strict about the pointers they are
#   made from, as they are anyway from Qt 6.6 on.
find_package(Qt6 REQUIRED COMPONENTS Core)
add_compile_definitions(
    QT_NO_KEYWORDS
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    $<$<CONFIG:Debug>:QT_STRICT_QLIST_ITERATORS>
)
# Qt 6.4 knows the older name of the definition alone.
if(Qt6Core_VERSION VERSION_LESS 6.5)
    add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)
else()
    add_compile_definitions(QT_DISABLE_DEPRECATED_UP_TO=0x060400)
endif()
