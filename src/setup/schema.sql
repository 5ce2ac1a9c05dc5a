-- The tables of a shop. docs/glossary.md explains the short names.
--
-- The schema refuses what the program must not store, and the name of a constraint is what the operator then reads.
-- Dates are texts of the form YYYY-MM-DD HH:MM:SS. Money is a number with two decimals, except on cards and in
-- deposits, where it is whole yuan. The triggers that round a fraction there are made by `whole_number_triggers` in
-- new_shop.cpp, from the program's one rule of rounding.

-- The shop itself: one row.
CREATE TABLE xqxx (
    xqmc TEXT CONSTRAINT "店铺名称最多50个字" CHECK (length(xqmc) <= 50),
    szds TEXT CONSTRAINT "所在地市最多50个字" CHECK (length(szds) <= 50)
);

-- System parameters. Number 1 is the birthday look-ahead in days.
CREATE TABLE xtcs (
    csbh INTEGER PRIMARY KEY CHECK (csbh BETWEEN -2147483648 AND 2147483647),
    csz  TEXT CONSTRAINT "参数值最多50个字" CHECK (length(csz) <= 50),
    cssm TEXT CONSTRAINT "参数说明最多50个字" CHECK (length(cssm) <= 50)
);

-- Staff.
CREATE TABLE dravenngzyy (
    rrxm TEXT NOT NULL COLLATE NOCASE CONSTRAINT "员工姓名须为1至50个字" CHECK (length(rrxm) BETWEEN 1 AND 50),
    gzzl TEXT NOT NULL COLLATE NOCASE CONSTRAINT "岗位须为1至50个字" CHECK (length(gzzl) BETWEEN 1 AND 50),
    PRIMARY KEY (rrxm, gzzl)
);

-- Service items.
CREATE TABLE fwxm (
    fwxm TEXT NOT NULL COLLATE NOCASE CONSTRAINT "服务项目须为1至50个字" CHECK (length(fwxm) BETWEEN 1 AND 50),
    PRIMARY KEY (fwxm)
);

-- VIP cards.
CREATE TABLE card (
    kh    TEXT NOT NULL COLLATE NOCASE CONSTRAINT "卡号须为1至50个字" CHECK (length(kh) BETWEEN 1 AND 50),
    xm    TEXT COLLATE NOCASE CONSTRAINT "姓名最多10个字" CHECK (length(xm) <= 10),
    sr    TEXT,
    lxdh  TEXT CONSTRAINT "电话最多20个字" CHECK (length(lxdh) <= 20),
    sfzh  TEXT CONSTRAINT "身份证号最多30个字" CHECK (length(sfzh) <= 30),
    je    INTEGER CONSTRAINT "卡内金额超出范围" CHECK (je BETWEEN -2147483648 AND 2147483647),
    cs    INTEGER CONSTRAINT "卡内次数超出范围" CHECK (cs BETWEEN -2147483648 AND 2147483647),
    kplx  TEXT CONSTRAINT "卡类型最多10个字" CHECK (length(kplx) <= 10),
    jkrq  TEXT,
    jkr   TEXT COLLATE NOCASE CONSTRAINT "发卡人最多20个字" CHECK (length(jkr) <= 20),
    tcje  REAL CONSTRAINT "提成金额超出范围" CHECK (tcje BETWEEN -999999999.99 AND 999999999.99),
    sfytc TEXT CONSTRAINT "提成结清情况最多20个字" CHECK (length(sfytc) <= 20),
    PRIMARY KEY (kh)
);
CREATE INDEX card_by_birthday ON card (substr(sr, 6, 5));
CREATE INDEX card_by_issue_date ON card (jkrq);
CREATE INDEX card_by_issuer ON card (jkr, jkrq);

-- Deposits on cards: the opening one and every top-up.
CREATE TABLE sfczjl (
    bh   INTEGER PRIMARY KEY AUTOINCREMENT CHECK (bh <= 2147483647),
    kh   TEXT COLLATE NOCASE CONSTRAINT "卡号最多50个字" CHECK (length(kh) <= 50),
    czrq TEXT,
    je   INTEGER CONSTRAINT "金额超出范围" CHECK (je BETWEEN -2147483648 AND 2147483647),
    cs   INTEGER CONSTRAINT "次数超出范围" CHECK (cs BETWEEN -2147483648 AND 2147483647),
    bz   TEXT CONSTRAINT "备注最多50个字" CHECK (length(bz) <= 50)
);
CREATE INDEX sfczjl_by_card ON sfczjl (kh, czrq);
CREATE INDEX sfczjl_by_date ON sfczjl (czrq);

-- Charges against cards.
CREATE TABLE sfsfgl (
    bh     INTEGER PRIMARY KEY AUTOINCREMENT CHECK (bh <= 2147483647),
    kh     TEXT COLLATE NOCASE CONSTRAINT "卡号最多50个字" CHECK (length(kh) <= 50),
    sfrq   TEXT,
    fwxm   TEXT COLLATE NOCASE CONSTRAINT "服务项目最多10个字" CHECK (length(fwxm) <= 10),
    cs     INTEGER CONSTRAINT "收费次数超出范围" CHECK (cs BETWEEN -2147483648 AND 2147483647),
    je     REAL CONSTRAINT "收费金额超出范围" CHECK (je BETWEEN -999999999.99 AND 999999999.99),
    mfstc  REAL CONSTRAINT "美发师提成超出范围" CHECK (mfstc BETWEEN -999999999.99 AND 999999999.99),
    mfzltc REAL CONSTRAINT "美发助理提成超出范围" CHECK (mfzltc BETWEEN -999999999.99 AND 999999999.99),
    mfsmz  TEXT COLLATE NOCASE CONSTRAINT "美发师名字最多10个字" CHECK (length(mfsmz) <= 10),
    mfzlmz TEXT COLLATE NOCASE CONSTRAINT "美发助理名字最多10个字" CHECK (length(mfzlmz) <= 10),
    sfytc  TEXT CONSTRAINT "提成结清情况最多20个字" CHECK (length(sfytc) <= 20)
);
CREATE INDEX sfsfgl_by_card ON sfsfgl (kh, sfrq);
CREATE INDEX sfsfgl_by_date ON sfsfgl (sfrq);
CREATE INDEX sfsfgl_by_hairdresser ON sfsfgl (mfsmz, sfrq);
CREATE INDEX sfsfgl_by_assistant ON sfsfgl (mfzlmz, sfrq);
CREATE INDEX sfsfgl_latest_with_money ON sfsfgl (fwxm, bh) WHERE je > 0;
CREATE INDEX sfsfgl_latest_with_uses ON sfsfgl (fwxm, bh) WHERE cs > 0;

-- Charges of walk-in customers.
CREATE TABLE sfptsf (
    bh     INTEGER PRIMARY KEY AUTOINCREMENT CHECK (bh <= 2147483647),
    sfrq   TEXT,
    fwxm   TEXT COLLATE NOCASE CONSTRAINT "服务项目最多20个字" CHECK (length(fwxm) <= 20),
    je     REAL CONSTRAINT "收费金额超出范围" CHECK (je BETWEEN -999999999.99 AND 999999999.99),
    mfstc  REAL CONSTRAINT "美发师提成超出范围" CHECK (mfstc BETWEEN -999999999.99 AND 999999999.99),
    mfzltc REAL CONSTRAINT "美发助理提成超出范围" CHECK (mfzltc BETWEEN -999999999.99 AND 999999999.99),
    mfsmz  TEXT COLLATE NOCASE CONSTRAINT "美发师名字最多10个字" CHECK (length(mfsmz) <= 10),
    mfzlmz TEXT COLLATE NOCASE CONSTRAINT "美发助理名字最多10个字" CHECK (length(mfzlmz) <= 10),
    sfytc  TEXT CONSTRAINT "提成结清情况最多20个字" CHECK (length(sfytc) <= 20)
);
CREATE INDEX sfptsf_by_date ON sfptsf (sfrq);
CREATE INDEX sfptsf_by_hairdresser ON sfptsf (mfsmz, sfrq);
CREATE INDEX sfptsf_by_assistant ON sfptsf (mfzlmz, sfrq);
CREATE INDEX sfptsf_latest_with_money ON sfptsf (fwxm, bh) WHERE je > 0;

-- The last results of the charge query and of the staff statistics. They hold only copies of checked values.
CREATE TABLE belkor_temp (sfrq TEXT, je REAL, bz TEXT);
CREATE TABLE gzyy_temp (sfrq TEXT, je REAL, tcje REAL, ytcje REAL, fwxm TEXT, bz TEXT);

-- Operator accounts. PASS holds a hash of the password.
CREATE TABLE XT_ZYMD (
    ZYBH  TEXT NOT NULL COLLATE NOCASE CONSTRAINT "编号须为1至4个字" CHECK (length(ZYBH) BETWEEN 1 AND 4),
    ZYXM  TEXT CONSTRAINT "姓名最多8个字" CHECK (length(ZYXM) <= 8),
    GZZBH TEXT CONSTRAINT "工作组编号最多4个字" CHECK (length(GZZBH) <= 4),
    CSRQ  TEXT,
    ZYXB  INTEGER CONSTRAINT "性别超出范围" CHECK (ZYXB BETWEEN -2147483648 AND 2147483647),
    CZQX  INTEGER CONSTRAINT "权限级别超出范围" CHECK (CZQX BETWEEN -2147483648 AND 2147483647),
    PASS  TEXT CHECK (length(PASS) <= 128),
    PRIMARY KEY (ZYBH)
);

-- Menu rights: one row for each account and menu item.
CREATE TABLE user_menu (
    userid     TEXT NOT NULL COLLATE NOCASE CONSTRAINT "编号须为1至10个字" CHECK (length(userid) BETWEEN 1 AND 10),
    menu_name  TEXT CONSTRAINT "菜单名最多50个字" CHECK (length(menu_name) <= 50),
    item_class TEXT NOT NULL COLLATE NOCASE CONSTRAINT "菜单项须为1至50个字" CHECK (length(item_class) BETWEEN 1 AND 50),
    item_name  TEXT CONSTRAINT "菜单文字最多100个字" CHECK (length(item_name) <= 100),
    useable    TEXT CONSTRAINT "权限最多10个字" CHECK (length(useable) <= 10)
);
CREATE INDEX user_menu_by_account ON user_menu (userid);

-- The menu items that the list-based rights window offers, and its grants.
CREATE TABLE menulist (
    menuname TEXT CONSTRAINT "菜单文字最多100个字" CHECK (length(menuname) <= 100),
    menuitem TEXT NOT NULL COLLATE NOCASE CONSTRAINT "菜单项须为1至50个字" CHECK (length(menuitem) BETWEEN 1 AND 50),
    PRIMARY KEY (menuitem)
);
CREATE TABLE menu_user (
    userid   TEXT NOT NULL COLLATE NOCASE CONSTRAINT "编号须为1至10个字" CHECK (length(userid) BETWEEN 1 AND 10),
    menuitem TEXT NOT NULL COLLATE NOCASE CONSTRAINT "菜单项须为1至50个字" CHECK (length(menuitem) BETWEEN 1 AND 50)
);
CREATE INDEX menu_user_by_account ON menu_user (userid);

-- Personal print settings: one row for each operator and grid definition.
CREATE TABLE xt_dysz (
    zybh         TEXT NOT NULL COLLATE NOCASE CONSTRAINT "编号须为1至10个字" CHECK (length(zybh) BETWEEN 1 AND 10),
    dwname       TEXT NOT NULL COLLATE NOCASE CONSTRAINT "报表名须为1至50个字" CHECK (length(dwname) BETWEEN 1 AND 50),
    zzmc         TEXT,
    fx           TEXT,
    sbj          TEXT,
    zbj          TEXT,
    xbj          TEXT,
    ylbl         TEXT,
    dybl         TEXT,
    novisiblecol TEXT,
    PRIMARY KEY (zybh, dwname)
);
