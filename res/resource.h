// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every resource number of the program: dialogs, controls, menu commands, strings, icons,
// bitmaps and the cursor. The numbers are fixed; code refers to them only by these names.
// Several dialogs reuse a control number for different roles; each role has its own name.

// ---- Standard ids ---------------------------------------------------------------------------
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;  // a control nobody addresses

// ---- Dialogs --------------------------------------------------------------------------------
inline constexpr int IDD_ABOUTBOX = 100;          // About box
inline constexpr int IDD_MAIN = 102;              // the main window
inline constexpr int IDD_PROMOTION = 152;         // choice of the promotion piece
inline constexpr int IDD_COLOR_CHOICE = 154;      // colour of the player's pieces
inline constexpr int IDD_PAGE_BOARD_VIEW = 173;   // settings page "Эффекты"
inline constexpr int IDD_SETTINGS = 174;          // settings dialog with its tabs
inline constexpr int IDD_PAGE_MOVES = 175;        // settings page "Ходы"
inline constexpr int IDD_SETTINGS_PROFILE = 176;  // save/load a named settings profile
inline constexpr int IDD_PAGE_TUTORIAL = 177;     // settings page "Обучение"
inline constexpr int IDD_PAGE_MISC = 178;         // settings page "Разное"
inline constexpr int IDD_GAME_RESULT = 180;       // summing up a finished game
inline constexpr int IDD_PAGE_LEVEL = 182;        // settings page "Уровень"
inline constexpr int IDD_NEW_TOURNAMENT = 183;    // new tournament
inline constexpr int IDD_TOURNAMENT_INFO = 185;   // tournament information and table
inline constexpr int IDD_PAGE_TOURNAMENT = 186;   // settings page "Турниры"
inline constexpr int IDD_PAGE_PROMOTION = 203;    // settings page "Превращение"
inline constexpr int IDD_CROSSTABLE = 2800;       // the crosstable of a tournament
inline constexpr int IDD_PAGE_RULES = 2300;       // settings page "Правила"
inline constexpr int IDD_TIME_CONTROL = 2310;     // the time control of a new game

// ---- Menu, accelerators, cursor -------------------------------------------------------------
inline constexpr int IDR_MAIN_MENU = 151;
inline constexpr int IDR_MAIN_ACCELERATORS = 188;
inline constexpr int IDCUR_WAIT = 194;  // the hourglass shown while the computer thinks

// ---- Strings --------------------------------------------------------------------------------
inline constexpr int IDS_ABOUTBOX = 101;     // system menu item of the About box
inline constexpr int IDS_GAME_FILTER = 102;  // file dialog filter of saved games
inline constexpr int IDS_WHITE_TO_MOVE = 103;
inline constexpr int IDS_BLACK_TO_MOVE = 104;
inline constexpr int IDS_OPTION_VALUE_NAME =
    105;  // 105 + n: the stored name of setting n (n = 0..34)

// ---- Icons ----------------------------------------------------------------------------------
inline constexpr int IDI_MAIN = 128;  // the window's icon
// Piece set 1 (standard board): base + piece code, code 0 = empty square (transparent).
inline constexpr int IDI_PIECES_STANDARD = 138;
inline constexpr int IDI_STD_EMPTY = 138;
inline constexpr int IDI_STD_WHITE_PAWN = 139;
inline constexpr int IDI_STD_BLACK_PAWN = 140;
inline constexpr int IDI_STD_WHITE_BISHOP = 141;
inline constexpr int IDI_STD_BLACK_BISHOP = 142;
inline constexpr int IDI_STD_WHITE_KNIGHT = 143;
inline constexpr int IDI_STD_BLACK_KNIGHT = 144;
inline constexpr int IDI_STD_WHITE_ROOK = 145;
inline constexpr int IDI_STD_BLACK_ROOK = 146;
inline constexpr int IDI_STD_WHITE_QUEEN = 147;
inline constexpr int IDI_STD_BLACK_QUEEN = 148;
inline constexpr int IDI_STD_WHITE_KING = 149;
inline constexpr int IDI_STD_BLACK_KING = 150;
// Piece set 2 (elaborate board), laid out the same way.
inline constexpr int IDI_PIECES_ELABORATE = 160;
inline constexpr int IDI_FANCY_EMPTY = 160;
inline constexpr int IDI_FANCY_WHITE_PAWN = 161;
inline constexpr int IDI_FANCY_BLACK_PAWN = 162;
inline constexpr int IDI_FANCY_WHITE_BISHOP = 163;
inline constexpr int IDI_FANCY_BLACK_BISHOP = 164;
inline constexpr int IDI_FANCY_WHITE_KNIGHT = 165;
inline constexpr int IDI_FANCY_BLACK_KNIGHT = 166;
inline constexpr int IDI_FANCY_WHITE_ROOK = 167;
inline constexpr int IDI_FANCY_BLACK_ROOK = 168;
inline constexpr int IDI_FANCY_WHITE_QUEEN = 169;
inline constexpr int IDI_FANCY_BLACK_QUEEN = 170;
inline constexpr int IDI_FANCY_WHITE_KING = 171;
inline constexpr int IDI_FANCY_BLACK_KING = 172;

// ---- Bitmaps (tutorial buttons 79 x 76, decoration 118 x 162) -------------------------------
inline constexpr int IDB_PREV_DIAGRAM = 155;
inline constexpr int IDB_NEXT_DIAGRAM = 156;
inline constexpr int IDB_PREV_LESSON = 157;
inline constexpr int IDB_NEXT_LESSON = 158;
inline constexpr int IDB_LEAVE_TUTORIAL = 196;
inline constexpr int IDB_NO_PREV_DIAGRAM = 197;
inline constexpr int IDB_NO_NEXT_DIAGRAM = 198;
inline constexpr int IDB_NO_PREV_LESSON = 199;
inline constexpr int IDB_NO_NEXT_LESSON = 200;
// The decoration of the game layout is a named bitmap, not a numbered one.
inline constexpr const char* IDB_BITBACK = "IDB_BITBACK";

// ---- Menu commands --------------------------------------------------------------------------
inline constexpr int IDM_ABOUTBOX = 16;  // system menu item "О программе"
inline constexpr int ID_NEW_GAME = 32771;
inline constexpr int ID_SAVE_GAME = 32772;
inline constexpr int ID_LOAD_GAME = 32773;
inline constexpr int ID_PLAY_HUMAN = 32774;  // "Игра с человеком"
inline constexpr int ID_EXIT = 32775;
inline constexpr int ID_TUTORIAL = 32776;
inline constexpr int ID_HELP_CONTENTS = 32778;
inline constexpr int ID_ABOUT = 32779;
inline constexpr int ID_SETTINGS = 32780;
inline constexpr int ID_SAVE_SETTINGS = 32781;
inline constexpr int ID_LOAD_SETTINGS = 32782;
inline constexpr int ID_NEW_TOURNAMENT = 32789;
inline constexpr int ID_LOAD_TOURNAMENT = 32790;
inline constexpr int ID_TOURNAMENT_TABLE = 32791;
inline constexpr int ID_POSTPONE_TOURNAMENT = 32792;
inline constexpr int ID_CROSSTABLE = 33160;             // "Турниры" -> the crosstable
inline constexpr int ID_EXPORT_TOURNAMENT_PGN = 33161;  // "Турниры" -> the kept games as PGN
// The game buttons of the main window send the same ids as their menu items.
inline constexpr int IDC_CANCEL_SELECTION = 1013;
inline constexpr int IDC_TAKE_BACK = 1014;
inline constexpr int IDC_RESIGN = 1031;
inline constexpr int IDC_DRAW = 1032;

// ---- Main window (102) ----------------------------------------------------------------------
inline constexpr int IDC_PREV_LESSON = 1000;
inline constexpr int IDC_LEAVE_TUTORIAL = 1001;
inline constexpr int IDC_NEXT_LESSON = 1003;
inline constexpr int IDC_LESSON_TEXT = 1004;
inline constexpr int IDC_MOVE_LIST = 1005;
inline constexpr int IDC_SIDE_TO_MOVE = 1006;
inline constexpr int IDC_STATUS = 1007;
inline constexpr int IDC_LESSON_SLIDER = 1022;
inline constexpr int IDC_LESSON_COUNTER = 1024;
inline constexpr int IDC_DIAGRAM_COUNTER = 1039;
inline constexpr int IDC_DIAGRAM_TEXT = 1042;
inline constexpr int IDC_PREV_DIAGRAM = 1043;
inline constexpr int IDC_NEXT_DIAGRAM = 1044;
inline constexpr int IDC_DIAGRAM_SLIDER = 1045;
inline constexpr int IDC_DECORATION = 1047;
// The exercises of the tutorial: what the learner's move earned, and the solution button.
inline constexpr int IDC_EXERCISE_STATUS = 2700;
inline constexpr int IDC_SHOW_SOLUTION = 2701;

// ---- Colour choice (154) --------------------------------------------------------------------
inline constexpr int IDC_COLOR_WHITE = 1009;
inline constexpr int IDC_COLOR_BLACK = 1010;

// ---- Promotion (152) ------------------------------------------------------------------------
inline constexpr int IDC_PIECE_LIST = 1004;

// ---- Game result (180) ----------------------------------------------------------------------
inline constexpr int IDC_RESULT_PLAYERS_TITLE = 1007;
inline constexpr int IDC_RESULT_PLAYERS = 1024;
inline constexpr int IDC_RESULT_EVENT = 1038;

// ---- New tournament (183) -------------------------------------------------------------------
inline constexpr int IDC_NT_COUNT_LABEL = 1099;
inline constexpr int IDC_NT_NAMES_LABEL = 1100;
inline constexpr int IDC_NT_SCHEME_LABEL = 1101;
inline constexpr int IDC_NT_COUNT = 1102;
inline constexpr int IDC_NT_NAME_EDIT = 1103;
inline constexpr int IDC_NT_SCHEME = 1104;
inline constexpr int IDC_NT_COUNT_SPIN = 1105;
inline constexpr int IDC_NT_RENAME = 1106;
inline constexpr int IDC_NT_CANCEL = 1108;
inline constexpr int IDC_NT_FINISH = 1109;
inline constexpr int IDC_NT_TREE = 1037;

// ---- Tournament information (185) -----------------------------------------------------------
inline constexpr int IDC_TI_CLOSE = 1000;
inline constexpr int IDC_TI_SCHEME = 1006;
inline constexpr int IDC_TI_STATUS = 1007;
inline constexpr int IDC_TI_GAMES = 1024;
inline constexpr int IDC_TI_LEADER = 1039;
inline constexpr int IDC_TI_OUTSIDER = 1040;
// Crosstable
inline constexpr int IDC_CT_PRINT = 2801;
inline constexpr int IDC_CT_PDF = 2802;
inline constexpr int IDC_CT_HTML = 2803;
inline constexpr int IDC_CT_CLOSE = 2804;
inline constexpr int IDC_CT_PGN = 2805;

// ---- Settings dialog (174) ------------------------------------------------------------------
inline constexpr int IDC_SETTINGS_TABS = 1025;

// ---- Settings profile (176) -----------------------------------------------------------------
inline constexpr int IDC_SP_PROMPT = 1110;
inline constexpr int IDC_SP_PROMPT_END = 1111;
inline constexpr int IDC_SP_NAME = 1112;
inline constexpr int IDC_SP_CANCEL = 1113;
inline constexpr int IDC_SP_DEFAULT = 1114;

// ---- Page "Эффекты" (173) -------------------------------------------------------------------
inline constexpr int IDC_BV_STANDARD = 1009;
inline constexpr int IDC_BV_ELABORATE = 1010;
inline constexpr int IDC_BV_APPEARANCE_GROUP = 1050;
inline constexpr int IDC_BV_VISUAL_GROUP = 1051;
inline constexpr int IDC_BV_SHOW_TARGETS = 1027;
inline constexpr int IDC_BV_TARGET_COLOUR = 1008;
inline constexpr int IDC_BV_SHOW_START = 1028;
inline constexpr int IDC_BV_START_COLOUR = 1049;

// ---- The interface scale: page "Эффекты" (2950..2959) ----------------------------------------
inline constexpr int IDC_BV_SCALE_LABEL = 2950;  // "Масштаб (после перезапуска):"
inline constexpr int IDC_BV_SCALE = 2951;        // the scales offered

// ---- Page "Ходы" (175) ----------------------------------------------------------------------
inline constexpr int IDC_MV_GROUP = 1052;
inline constexpr int IDC_MV_ALLOW_UNDO = 1053;
inline constexpr int IDC_MV_ALLOW_CANCEL = 1054;
inline constexpr int IDC_MV_UNDO_HOLIDAYS = 1055;
inline constexpr int IDC_MV_CANCEL_HOLIDAYS = 1035;
inline constexpr int IDC_MV_LIMIT_LABEL = 1058;
inline constexpr int IDC_MV_LIMIT = 1006;
inline constexpr int IDC_MV_LIMIT_SPIN = 1030;
inline constexpr int IDC_MV_AUTOSAVE = 1056;
inline constexpr int IDC_MV_AUTOSAVE_INTERVAL = 1007;
inline constexpr int IDC_MV_AUTOSAVE_SPIN = 1019;
inline constexpr int IDC_MV_AUTOSAVE_LABEL = 1057;

// ---- Page "Превращение" (203) ---------------------------------------------------------------
inline constexpr int IDC_PR_ASK_GROUP = 1059;
inline constexpr int IDC_PR_DEFAULT_GROUP = 1060;
inline constexpr int IDC_PR_REMEMBER_GROUP = 1061;
inline constexpr int IDC_PR_ASK_WHITE = 1062;
inline constexpr int IDC_PR_ASK_BLACK = 1063;
inline constexpr int IDC_PR_REMEMBER_WHITE = 1064;
inline constexpr int IDC_PR_REMEMBER_BLACK = 1065;
inline constexpr int IDC_PR_PIECE_WHITE = 1066;
inline constexpr int IDC_PR_PIECE_BLACK = 1067;

// ---- Page "Обучение" (177) ------------------------------------------------------------------
inline constexpr int IDC_TU_START_GROUP = 1068;
inline constexpr int IDC_TU_REMEMBER_GROUP = 1069;
inline constexpr int IDC_TU_FAST_GROUP = 1070;
inline constexpr int IDC_TU_LESSON = 1071;
inline constexpr int IDC_TU_DIAGRAM = 1072;
inline constexpr int IDC_TU_LESSON_LABEL = 1073;
inline constexpr int IDC_TU_DIAGRAM_LABEL = 1074;
inline constexpr int IDC_TU_LESSON_SPIN = 1075;
inline constexpr int IDC_TU_DIAGRAM_SPIN = 1076;
inline constexpr int IDC_TU_REMEMBER_LESSON = 1077;
inline constexpr int IDC_TU_REMEMBER_DIAGRAM = 1078;
inline constexpr int IDC_TU_FAST_LESSONS = 1079;
inline constexpr int IDC_TU_FAST_DIAGRAMS = 1048;
inline constexpr int IDC_TU_AUTOSAVE = 1080;

// ---- Page "Уровень" (182) -------------------------------------------------------------------
inline constexpr int IDC_LV_GROUP = 1084;
inline constexpr int IDC_LV_SLIDER = 1022;
inline constexpr int IDC_LV_HIGH = 1081;
inline constexpr int IDC_LV_MEDIUM = 1082;
inline constexpr int IDC_LV_LOW = 1083;
inline constexpr int IDC_LV_MASTER = 2600;

// ---- Page "Турниры" (186) -------------------------------------------------------------------
inline constexpr int IDC_TP_COUNT_LABEL = 1091;
inline constexpr int IDC_TP_COUNT = 1085;
inline constexpr int IDC_TP_COUNT_SPIN = 1086;
inline constexpr int IDC_TP_AUTOLOAD_GROUP = 1090;
inline constexpr int IDC_TP_AUTOLOAD = 1087;
inline constexpr int IDC_TP_AUTOLOAD_ASK = 1088;
inline constexpr int IDC_TP_ASK_OVERWRITE = 1089;

// ---- Page "Разное" (178) --------------------------------------------------------------------
inline constexpr int IDC_MI_SHOW_MOVES = 1093;
inline constexpr int IDC_MI_ASK_OVERWRITE = 1095;
inline constexpr int IDC_MI_ASK_OVERWRITE_TAIL = 1096;
inline constexpr int IDC_MI_SAVE_SETTINGS = 1094;
inline constexpr int IDC_MI_SAVE_POSITION = 1098;
inline constexpr int IDC_MI_HOLIDAYS_LABEL = 1097;
inline constexpr int IDC_MI_HOLIDAYS = 1092;

// ---- Looking at a game: review, the board turned, highlights (2400..2499, 33080..33099) -------
inline constexpr int ID_REVIEW_FIRST = 33080;    // "В начало партии" (Home)
inline constexpr int ID_REVIEW_BACK = 33081;     // "Ход назад" (Left)
inline constexpr int ID_REVIEW_FORWARD = 33082;  // "Ход вперед" (Right)
inline constexpr int ID_REVIEW_LAST = 33083;     // "В конец партии" (End)
inline constexpr int ID_TURN_BOARD = 33084;      // "Перевернуть доску"
inline constexpr int IDS_REVIEWING = 2400;       // the mark of a past position
inline constexpr int IDS_GAME_OVER = 2401;       // the mark of a finished game
inline constexpr int IDC_RESULT_REVIEW = 2410;  // game result (180): "Просмотреть партию"
inline constexpr int IDD_PAGE_BOARD = 2420;  // settings page "Доска"
inline constexpr int IDC_BD_TURN_GROUP = 2421;
inline constexpr int IDC_BD_OWN_SIDE = 2422;
inline constexpr int IDC_BD_TURN_EACH_MOVE = 2423;
inline constexpr int IDC_BD_SHOW_GROUP = 2424;
inline constexpr int IDC_BD_SHOW_LAST_MOVE = 2425;
inline constexpr int IDC_BD_SHOW_CHECK = 2426;

// ---- Games in and out: PGN, FEN, the position set-up (2200-2299, commands 33040-33059) ----
inline constexpr int IDD_PGN_GAME_LIST = 2200;   // the games of a PGN file to pick one from
inline constexpr int IDC_PGN_GAME_COUNT = 2201;  // "Партий в файле: N"
inline constexpr int IDC_PGN_GAMES = 2202;       // the list of the games
inline constexpr int IDD_POSITION_SETUP = 2210;  // setting up a position
inline constexpr int IDC_SETUP_KING = 2211;      // the piece a click places ...
inline constexpr int IDC_SETUP_QUEEN = 2212;
inline constexpr int IDC_SETUP_ROOK = 2213;
inline constexpr int IDC_SETUP_BISHOP = 2214;
inline constexpr int IDC_SETUP_KNIGHT = 2215;
inline constexpr int IDC_SETUP_PAWN = 2216;
inline constexpr int IDC_SETUP_ERASE = 2217;  // ... or takes off
inline constexpr int IDC_SETUP_WHITE = 2218;  // its colour
inline constexpr int IDC_SETUP_BLACK = 2219;
inline constexpr int IDC_SETUP_CLEAR = 2220;
inline constexpr int IDC_SETUP_START = 2221;
inline constexpr int IDC_SETUP_WHITE_MOVES = 2222;
inline constexpr int IDC_SETUP_BLACK_MOVES = 2223;
inline constexpr int IDC_SETUP_WHITE_SHORT = 2224;
inline constexpr int IDC_SETUP_WHITE_LONG = 2225;
inline constexpr int IDC_SETUP_BLACK_SHORT = 2226;
inline constexpr int IDC_SETUP_BLACK_LONG = 2227;
inline constexpr int IDC_SETUP_EN_PASSANT = 2228;
inline constexpr int ID_EXPORT_PGN = 33040;
inline constexpr int ID_IMPORT_PGN = 33041;
inline constexpr int ID_COPY_FEN = 33042;
inline constexpr int ID_PASTE_FEN = 33043;
inline constexpr int ID_SETUP_POSITION = 33044;
// ---- Page "Правила" (2300) ------------------------------------------------------------------
inline constexpr int IDC_RU_DRAW_AUTOMATIC = 2301;
inline constexpr int IDC_RU_DRAW_ON_CLAIM = 2302;
// ---- The time control: page "Правила" and dialog 2310 share these, page "Турниры" the list --
inline constexpr int IDC_CLOCK_PRESET = 2311;  // "Без часов", the usual controls, "Другой"
inline constexpr int IDC_CLOCK_MINUTES = 2312;    // base minutes of each side
inline constexpr int IDC_CLOCK_INCREMENT = 2313;  // seconds added after each move
inline constexpr int IDC_CLOCK_ASK = 2314;        // ask at every new game
inline constexpr int IDC_CLOCK_GROUP = 2315;
inline constexpr int IDC_CLOCK_MINUTES_LABEL = 2316;
inline constexpr int IDC_CLOCK_INCREMENT_LABEL = 2317;
inline constexpr int IDC_TP_CLOCK_LABEL = 2318;  // page "Турниры": the games' time control

// ---- The computer as an opponent: hints (2650..2699, 33130..33139) ---------------------------
inline constexpr int ID_HINT = 33130;      // "Подсказка" (F9)
inline constexpr int IDD_OPPONENT = 2670;  // "Соперник компьютера"
inline constexpr int ID_OPPONENT = 33131;  // "Игра" -> "Соперник компьютера..."
inline constexpr int IDC_OP_BUILT_IN = 2671;
inline constexpr int IDC_OP_EXTERNAL = 2672;
inline constexpr int IDC_OP_PATH = 2673;
inline constexpr int IDC_OP_BROWSE = 2674;
inline constexpr int IDC_OP_IDENTITY = 2675;  // what the chosen engine said of itself
inline constexpr int IDC_OP_LIMIT = 2676;
inline constexpr int IDC_OP_ELO_LABEL = 2677;
inline constexpr int IDC_OP_ELO = 2678;
inline constexpr int IDC_OP_SKILL_LABEL = 2679;
inline constexpr int IDC_OP_SKILL = 2680;
inline constexpr int IDC_OP_TIME_LABEL = 2681;
inline constexpr int IDC_OP_TIME = 2682;

// ---- Sounds (2900..2909) --------------------------------------------------------------------
inline constexpr int IDC_BD_SOUNDS = 2900;  // page "Доска": the sounds on or off
