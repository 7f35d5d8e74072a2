# How a program of the game is linked for a web page (the game and the browser benchmark's).
# Asyncify, which lets a box wait inside a timer's or a key's handler, rewrites every function that
# may be on the stack while the box waits; an indirect call might lead anywhere, so that is nearly
# every function, and the code doubles. Left out: the libraries and Qt's classes that draw, shape
# and lay out texts, read fonts, pictures and files, and hold strings and values. None of them
# ever runs an event loop, so none is below a box that waits (the browser suite opens each box).
set(never_below_a_box_prefixes
  hb_ _hb_ OT:: AAT:: CFF:: FT_ ft_ tt_ TT_ cff_ cid_ t1_ T1_ t42_ ps_ psh_ af_ sfnt_ pfr_ pcf_
  bdf_ gray_ png_ inflate deflate pcre2_ _pcre2_ qt_blend qt_fetch qt_memfill qt_convert convert_
  blend_ qt_bitmapblit qt_rect qt_scale qt_transform qt_alphamapblit qt_alphargbblit comp_func
  rasterop destFetch destStore qt_qimage qt_image)
set(never_below_a_box_classes
  QRasterPaintEngine QRasterizer QImage QImageData QPainterPath QTransform QRegion QTextEngine
  QFontEngine QFontEngineFT QFreetypeFace QString QStringView QLatin1String QLocale QLocaleData
  QRegularExpression QCosmeticStroker QOutlineMapper QStroker QStrokerOps QDashStroker QBezier
  QPathClipper QImageReader QPngHandler QCss QCss::Parser QCss::StyleSelector QTextDocument
  QTextDocumentPrivate QTextLayout QTextLine QColor QCommonStyle QFusionStyle QWindowsStyle
  QStyleSheetStyle QPainter QPainterPrivate QPaintEngineEx QEmulationPaintEngine QGridLayout
  QGridLayoutPrivate QBoxLayout QTextFormat QTextCharFormat QTextCursor QWidgetTextControl
  QFontMetrics QFontMetricsF QStaticText QByteArray QOpenGLContext QOpenGLFunctions
  QOpenGLTextureBlitter QOpenGLShaderProgram QPixmap QIcon QIconLoader QFont QFontPrivate
  QFontDatabase QFontDatabasePrivate QFontEngineMulti QTextHtmlParser QTextDocumentLayout
  QTextDocumentLayoutPrivate QTextTable QTextFrame QUnicodeTables QChar QUrl QDateTime QDate
  QVariant QMetaType QJsonValue QJsonObject QCborValue QSettings QFile QFileInfo QDir QResource
  QResourceRoot QIODevice QDataStream QTextStream QDebug QTranslator QAccessible QKeySequence
  QPalette QBrush QPen QPolygon QPolygonF QGraphicsItem QGraphicsScene QGraphicsView
  QAbstractItemView QTreeView QListView QTableView QHeaderView QAbstractItemModel QTextEdit
  QLineEdit QComboBox QMenu QScrollBar QAbstractScrollArea QStyle QStyleOption QProxyStyle
  QPixmapCache QImageIOHandler QWidgetRepaintManager QPlatformBackingStore QRhi QShader
  QTextBoundaryFinder QTextOption QLabel QLabelPrivate QTextBrowser QToolButton QTabBar QSpinBox
  QAbstractSpinBox QSlider QAbstractSlider QSplitter QToolBar QMainWindow QMainWindowLayout
  QStatusBar QMenuBar QProgressBar QCompleter QScroller QFormLayout QStackedLayout QCheckBox
  QRadioButton QGroupBox QTabWidget QTextList QTextBlock QPageLayout QPageSize QMimeData
  QMimeDatabase QMimeType QCalendar QTimeZone QHash QHashData QListData QStringList QStringMatcher
  QByteArrayMatcher QCryptographicHash QDoubleValidator QIntValidator QValidator QTextObject
  QAbstractTextDocumentLayout QStandardItemModel QStandardItem QItemSelectionModel
  QSortFilterProxyModel QAbstractProxyModel QPersistentModelIndex QModelIndex QItemDelegate
  QStyledItemDelegate QAbstractItemDelegate QWidgetPrivate QMessageBox QMessageBoxPrivate
  QDialogButtonBox QPushButton QAbstractButton QWasmBackingStore QWasmFontDatabase QWasmClipboard
  QWasmInputContext QWasmScreen QWasmWindow QPlatformFontDatabase QTextureGlyphCache
  QImageTextureGlyphCache QSpanData QColorSpace QColorTransform QIcc QStandardPaths
  QCommandLineParser QCommandLineOption QFusionStylePrivate QWidgetLineControl TCanvas TBitmap
  TTextPainter)
# Asyncify's names are the functions' own, with the result type first for a template's.
set(never_below_a_box ${never_below_a_box_prefixes})
list(TRANSFORM never_below_a_box APPEND "*")
foreach(class ${never_below_a_box_classes})
  list(APPEND never_below_a_box "${class}::*" "* ${class}::*")
endforeach()
list(JOIN never_below_a_box "\", \"" never_below_a_box)
set(asyncify_remove ${CMAKE_BINARY_DIR}/asyncify-remove.json)
# Written only when the list changes, so that the programs are linked again exactly then.
file(CONFIGURE OUTPUT ${asyncify_remove} CONTENT "[\"${never_below_a_box}\"]\n" @ONLY)

# The program's link: small (-Os at the link too, with wasm-opt, and -Oz once more after Asyncify's
# rewrite, which folds away much of what the rewrite added), and Qt's run-time methods with
# the environment, which the page sets the player's languages in. Qt's image formats beyond PNG
# are left out: the game reads no pictures.
function(circle_shooter_web_link target)
  target_link_options(${target} PRIVATE -Os -sEXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,ENV
                      -sASYNCIFY_REMOVE=@${asyncify_remove} -sBINARYEN_EXTRA_PASSES=-Oz)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asyncify_remove})
  qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
endfunction()
