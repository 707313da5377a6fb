-- The cash book: which payment kinds move cash in the till, the opening balance an administrator
-- sets, the counts of the till and the sheets each day of the book took. The same tables for SQL
-- Server: sql/cash_book.sql. Run again on a database that has some of them, it adds the others.

-- A payment kind listed here moves cash in the till (cash); the others (terminal, bank transfer)
-- stay out of the cash book.
CREATE TABLE IF NOT EXISTS CashKind (
    id_v_opl INTEGER PRIMARY KEY
);

-- The cash in the till of a cash desk at the start of a day; every later day starts with the day
-- before's closing balance.
CREATE TABLE IF NOT EXISTS CashOpening (
    id_kassa INTEGER NOT NULL,
    ondate DATETIME NOT NULL,
    amount FLOAT NOT NULL,
    PRIMARY KEY (id_kassa, ondate)
);

-- A count of the till at the end of a day: the notes and coins of each denomination, the sum
-- counted and the closing balance of the book. A day may be counted again; the last count stands.
CREATE TABLE IF NOT EXISTS CashCount (
    id_cash_count INTEGER PRIMARY KEY AUTOINCREMENT,
    id_kassa INTEGER NOT NULL,
    ondate DATETIME NOT NULL,
    counted_at DATETIME NOT NULL,
    ZUR_login NVARCHAR(20) COLLATE ZUR_CI,
    n5000 INTEGER NOT NULL DEFAULT 0,
    n2000 INTEGER NOT NULL DEFAULT 0,
    n1000 INTEGER NOT NULL DEFAULT 0,
    n500 INTEGER NOT NULL DEFAULT 0,
    n200 INTEGER NOT NULL DEFAULT 0,
    n100 INTEGER NOT NULL DEFAULT 0,
    n50 INTEGER NOT NULL DEFAULT 0,
    n20 INTEGER NOT NULL DEFAULT 0,
    c10 INTEGER NOT NULL DEFAULT 0,
    c5 INTEGER NOT NULL DEFAULT 0,
    c3 INTEGER NOT NULL DEFAULT 0,
    c1 INTEGER NOT NULL DEFAULT 0,
    t50 INTEGER NOT NULL DEFAULT 0,
    t10 INTEGER NOT NULL DEFAULT 0,
    counted FLOAT NOT NULL,
    expected FLOAT NOT NULL
);
CREATE INDEX IF NOT EXISTS CashCount_day ON CashCount (id_kassa, ondate, id_cash_count);

-- How many sheets each printed day of a cash desk's book took: a day's first sheet follows the
-- sheets of the days before it in the same year.
CREATE TABLE IF NOT EXISTS CashBookDay (
    id_kassa INTEGER NOT NULL,
    ondate DATETIME NOT NULL,
    sheets INTEGER NOT NULL,
    PRIMARY KEY (id_kassa, ondate)
);

-- The balance of a day adds up the cash desk's orders since its opening balance.
CREATE INDEX IF NOT EXISTS Payment_kassa_date ON Payment (id_kassa, p103);
CREATE INDEX IF NOT EXISTS Expense_kassa_date ON Expense (id_kassa, p103);

-- A database made before the cash book takes its kind "Наличными" as cash.
INSERT OR IGNORE INTO CashKind (id_v_opl) SELECT id_v_opl FROM v_opl WHERE trim(p105) = 'Наличными';
