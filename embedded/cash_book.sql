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

-- The orders of each cash desk, day and payment kind, and their amount in tyiyn (an annulled
-- expense counts as an order of no amount), kept by the triggers below whatever writes the
-- orders: the balance of a day adds up days, not orders.
CREATE TABLE IF NOT EXISTS CashDayReceipts (
    id_kassa INTEGER NOT NULL,
    ondate DATETIME NOT NULL,
    id_v_opl INTEGER NOT NULL,
    orders INTEGER NOT NULL,
    tyiyn INTEGER NOT NULL,
    PRIMARY KEY (id_kassa, ondate, id_v_opl)
);
CREATE TABLE IF NOT EXISTS CashDayExpenses (
    id_kassa INTEGER NOT NULL,
    ondate DATETIME NOT NULL,
    id_v_opl INTEGER NOT NULL,
    orders INTEGER NOT NULL,
    tyiyn INTEGER NOT NULL,
    PRIMARY KEY (id_kassa, ondate, id_v_opl)
);

INSERT INTO CashDayReceipts (id_kassa, ondate, id_v_opl, orders, tyiyn)
    SELECT ifnull(o.id_kassa, 0), substr(o.p103, 1, 10) || ' 00:00:00', ifnull(o.id_v_opl, 0), COUNT(*), SUM(CAST(round(ifnull(o.p102, 0) * 100) AS INTEGER))
    FROM Payment o WHERE o.p103 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CashDayReceipts)
    GROUP BY 1, 2, 3;
CREATE TRIGGER IF NOT EXISTS Payment_cash_day_insert AFTER INSERT ON Payment BEGIN
    INSERT INTO CashDayReceipts (id_kassa, ondate, id_v_opl, orders, tyiyn)
        SELECT ifnull(NEW.id_kassa, 0), substr(NEW.p103, 1, 10) || ' 00:00:00', ifnull(NEW.id_v_opl, 0), 1, CAST(round(ifnull(NEW.p102, 0) * 100) AS INTEGER)
        WHERE NEW.p103 IS NOT NULL
        ON CONFLICT (id_kassa, ondate, id_v_opl) DO UPDATE
        SET orders = orders + excluded.orders, tyiyn = tyiyn + excluded.tyiyn;
END;
CREATE TRIGGER IF NOT EXISTS Payment_cash_day_update AFTER UPDATE OF p102, p103, id_kassa, id_v_opl ON Payment BEGIN
    INSERT INTO CashDayReceipts (id_kassa, ondate, id_v_opl, orders, tyiyn)
        SELECT ifnull(OLD.id_kassa, 0), substr(OLD.p103, 1, 10) || ' 00:00:00', ifnull(OLD.id_v_opl, 0), -1, -CAST(round(ifnull(OLD.p102, 0) * 100) AS INTEGER)
        WHERE OLD.p103 IS NOT NULL
        ON CONFLICT (id_kassa, ondate, id_v_opl) DO UPDATE
        SET orders = orders + excluded.orders, tyiyn = tyiyn + excluded.tyiyn;
    INSERT INTO CashDayReceipts (id_kassa, ondate, id_v_opl, orders, tyiyn)
        SELECT ifnull(NEW.id_kassa, 0), substr(NEW.p103, 1, 10) || ' 00:00:00', ifnull(NEW.id_v_opl, 0), 1, CAST(round(ifnull(NEW.p102, 0) * 100) AS INTEGER)
        WHERE NEW.p103 IS NOT NULL
        ON CONFLICT (id_kassa, ondate, id_v_opl) DO UPDATE
        SET orders = orders + excluded.orders, tyiyn = tyiyn + excluded.tyiyn;
END;
CREATE TRIGGER IF NOT EXISTS Payment_cash_day_delete AFTER DELETE ON Payment BEGIN
    INSERT INTO CashDayReceipts (id_kassa, ondate, id_v_opl, orders, tyiyn)
        SELECT ifnull(OLD.id_kassa, 0), substr(OLD.p103, 1, 10) || ' 00:00:00', ifnull(OLD.id_v_opl, 0), -1, -CAST(round(ifnull(OLD.p102, 0) * 100) AS INTEGER)
        WHERE OLD.p103 IS NOT NULL
        ON CONFLICT (id_kassa, ondate, id_v_opl) DO UPDATE
        SET orders = orders + excluded.orders, tyiyn = tyiyn + excluded.tyiyn;
END;
INSERT INTO CashDayExpenses (id_kassa, ondate, id_v_opl, orders, tyiyn)
    SELECT ifnull(o.id_kassa, 0), substr(o.p103, 1, 10) || ' 00:00:00', ifnull(o.id_v_opl, 0), COUNT(*), SUM(CAST(round(ifnull(CASE WHEN o.Onul THEN 0 ELSE o.p102 END, 0) * 100) AS INTEGER))
    FROM Expense o WHERE o.p103 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CashDayExpenses)
    GROUP BY 1, 2, 3;
CREATE TRIGGER IF NOT EXISTS Expense_cash_day_insert AFTER INSERT ON Expense BEGIN
    INSERT INTO CashDayExpenses (id_kassa, ondate, id_v_opl, orders, tyiyn)
        SELECT ifnull(NEW.id_kassa, 0), substr(NEW.p103, 1, 10) || ' 00:00:00', ifnull(NEW.id_v_opl, 0), 1, CAST(round(ifnull(CASE WHEN NEW.Onul THEN 0 ELSE NEW.p102 END, 0) * 100) AS INTEGER)
        WHERE NEW.p103 IS NOT NULL
        ON CONFLICT (id_kassa, ondate, id_v_opl) DO UPDATE
        SET orders = orders + excluded.orders, tyiyn = tyiyn + excluded.tyiyn;
END;
CREATE TRIGGER IF NOT EXISTS Expense_cash_day_update AFTER UPDATE OF p102, p103, id_kassa, id_v_opl, Onul ON Expense BEGIN
    INSERT INTO CashDayExpenses (id_kassa, ondate, id_v_opl, orders, tyiyn)
        SELECT ifnull(OLD.id_kassa, 0), substr(OLD.p103, 1, 10) || ' 00:00:00', ifnull(OLD.id_v_opl, 0), -1, -CAST(round(ifnull(CASE WHEN OLD.Onul THEN 0 ELSE OLD.p102 END, 0) * 100) AS INTEGER)
        WHERE OLD.p103 IS NOT NULL
        ON CONFLICT (id_kassa, ondate, id_v_opl) DO UPDATE
        SET orders = orders + excluded.orders, tyiyn = tyiyn + excluded.tyiyn;
    INSERT INTO CashDayExpenses (id_kassa, ondate, id_v_opl, orders, tyiyn)
        SELECT ifnull(NEW.id_kassa, 0), substr(NEW.p103, 1, 10) || ' 00:00:00', ifnull(NEW.id_v_opl, 0), 1, CAST(round(ifnull(CASE WHEN NEW.Onul THEN 0 ELSE NEW.p102 END, 0) * 100) AS INTEGER)
        WHERE NEW.p103 IS NOT NULL
        ON CONFLICT (id_kassa, ondate, id_v_opl) DO UPDATE
        SET orders = orders + excluded.orders, tyiyn = tyiyn + excluded.tyiyn;
END;
CREATE TRIGGER IF NOT EXISTS Expense_cash_day_delete AFTER DELETE ON Expense BEGIN
    INSERT INTO CashDayExpenses (id_kassa, ondate, id_v_opl, orders, tyiyn)
        SELECT ifnull(OLD.id_kassa, 0), substr(OLD.p103, 1, 10) || ' 00:00:00', ifnull(OLD.id_v_opl, 0), -1, -CAST(round(ifnull(CASE WHEN OLD.Onul THEN 0 ELSE OLD.p102 END, 0) * 100) AS INTEGER)
        WHERE OLD.p103 IS NOT NULL
        ON CONFLICT (id_kassa, ondate, id_v_opl) DO UPDATE
        SET orders = orders + excluded.orders, tyiyn = tyiyn + excluded.tyiyn;
END;

-- A database made before the cash book takes its kind "Наличными" as cash.
INSERT OR IGNORE INTO CashKind (id_v_opl) SELECT id_v_opl FROM v_opl WHERE trim(p105) = 'Наличными';
