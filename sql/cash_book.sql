-- The cash book's tables on a site's SQL Server database ("Кассовая книга", "Сверка кассы").
-- Run once on the desk database, for example:
--   sqlcmd -S <сервер> -d ZUR -i cash_book.sql
-- The cash kinds: the kind "Наличными" is taken as cash; add the site's other cash kinds to
-- CashKind. The opening balance of a cash desk: a row of CashOpening (id_kassa, the day, the
-- amount in the till at the start of that day).

IF OBJECT_ID(N'dbo.CashKind', N'U') IS NULL
CREATE TABLE dbo.CashKind (
    id_v_opl INT NOT NULL PRIMARY KEY
);
GO

IF OBJECT_ID(N'dbo.CashOpening', N'U') IS NULL
CREATE TABLE dbo.CashOpening (
    id_kassa INT NOT NULL,
    ondate DATETIME NOT NULL,
    amount FLOAT NOT NULL,
    CONSTRAINT PK_CashOpening PRIMARY KEY (id_kassa, ondate)
);
GO

IF OBJECT_ID(N'dbo.CashCount', N'U') IS NULL
CREATE TABLE dbo.CashCount (
    id_cash_count INT IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    id_kassa INT NOT NULL,
    ondate DATETIME NOT NULL,
    counted_at DATETIME NOT NULL,
    ZUR_login NVARCHAR(20) NULL,
    n5000 INT NOT NULL DEFAULT 0,
    n2000 INT NOT NULL DEFAULT 0,
    n1000 INT NOT NULL DEFAULT 0,
    n500 INT NOT NULL DEFAULT 0,
    n200 INT NOT NULL DEFAULT 0,
    n100 INT NOT NULL DEFAULT 0,
    n50 INT NOT NULL DEFAULT 0,
    n20 INT NOT NULL DEFAULT 0,
    c10 INT NOT NULL DEFAULT 0,
    c5 INT NOT NULL DEFAULT 0,
    c3 INT NOT NULL DEFAULT 0,
    c1 INT NOT NULL DEFAULT 0,
    t50 INT NOT NULL DEFAULT 0,
    t10 INT NOT NULL DEFAULT 0,
    counted FLOAT NOT NULL,
    expected FLOAT NOT NULL
);
GO

IF NOT EXISTS (SELECT * FROM sys.indexes WHERE name = N'CashCount_day')
CREATE INDEX CashCount_day ON dbo.CashCount (id_kassa, ondate, id_cash_count);
GO

IF OBJECT_ID(N'dbo.CashBookDay', N'U') IS NULL
CREATE TABLE dbo.CashBookDay (
    id_kassa INT NOT NULL,
    ondate DATETIME NOT NULL,
    sheets INT NOT NULL,
    CONSTRAINT PK_CashBookDay PRIMARY KEY (id_kassa, ondate)
);
GO

IF NOT EXISTS (SELECT * FROM sys.indexes WHERE name = N'Payment_kassa_date')
CREATE INDEX Payment_kassa_date ON dbo.Payment (id_kassa, p103);
GO

IF NOT EXISTS (SELECT * FROM sys.indexes WHERE name = N'Expense_kassa_date')
CREATE INDEX Expense_kassa_date ON dbo.Expense (id_kassa, p103);
GO

INSERT INTO dbo.CashKind (id_v_opl)
SELECT v.id_v_opl FROM dbo.v_opl v
WHERE LTRIM(RTRIM(v.p105)) = N'Наличными'
  AND NOT EXISTS (SELECT * FROM dbo.CashKind c WHERE c.id_v_opl = v.id_v_opl);
GO
