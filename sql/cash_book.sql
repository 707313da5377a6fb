-- The cash book's tables on a site's SQL Server database ("Кассовая книга", "Сверка кассы").
-- The same tables as the embedded database's (embedded/cash_book.sql). Run once on the desk
-- database as its owner, for example:
--   sqlcmd -S <сервер> -d ZUR -i cash_book.sql
-- The cash kinds: the kind "Наличными" is taken as cash; add the site's other cash kinds to
-- CashKind. The opening balance of a cash desk: a row of CashOpening (id_kassa, the day, the
-- amount in the till at the start of that day).

SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
SET ANSI_PADDING ON;
SET ANSI_WARNINGS ON;
SET ARITHABORT ON;
SET CONCAT_NULL_YIELDS_NULL ON;
SET NUMERIC_ROUNDABORT OFF;
GO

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

-- The orders of each cash desk, day and payment kind and their amount in tyiyn (an annulled
-- expense counts as an order of no amount), kept by the server as the orders change (indexed
-- views): the balance of a day adds up days, not orders. The sessions that write Payment and
-- Expense need the SET options of indexed views (the ODBC driver's defaults).
IF OBJECT_ID(N'dbo.CashDayReceipts', N'V') IS NULL
EXEC (N'CREATE VIEW dbo.CashDayReceipts WITH SCHEMABINDING AS
SELECT id_kassa, CONVERT(DATE, p103) AS ondate, id_v_opl, COUNT_BIG(*) AS orders,
       SUM(CONVERT(BIGINT, ROUND(ISNULL(p102, 0) * 100, 0))) AS tyiyn
FROM dbo.Payment
GROUP BY id_kassa, CONVERT(DATE, p103), id_v_opl');
GO

IF NOT EXISTS (SELECT * FROM sys.indexes WHERE name = N'CashDayReceipts_key')
CREATE UNIQUE CLUSTERED INDEX CashDayReceipts_key ON dbo.CashDayReceipts (id_kassa, ondate, id_v_opl);
GO

IF OBJECT_ID(N'dbo.CashDayExpenses', N'V') IS NULL
EXEC (N'CREATE VIEW dbo.CashDayExpenses WITH SCHEMABINDING AS
SELECT id_kassa, CONVERT(DATE, p103) AS ondate, id_v_opl, COUNT_BIG(*) AS orders,
       SUM(CONVERT(BIGINT, ROUND(CASE WHEN Onul = 1 THEN 0 ELSE ISNULL(p102, 0) END * 100, 0)))
           AS tyiyn
FROM dbo.Expense
GROUP BY id_kassa, CONVERT(DATE, p103), id_v_opl');
GO

IF NOT EXISTS (SELECT * FROM sys.indexes WHERE name = N'CashDayExpenses_key')
CREATE UNIQUE CLUSTERED INDEX CashDayExpenses_key ON dbo.CashDayExpenses (id_kassa, ondate, id_v_opl);
GO

INSERT INTO dbo.CashKind (id_v_opl)
SELECT v.id_v_opl FROM dbo.v_opl v
WHERE LTRIM(RTRIM(v.p105)) = N'Наличными'
  AND NOT EXISTS (SELECT * FROM dbo.CashKind c WHERE c.id_v_opl = v.id_v_opl);
GO
