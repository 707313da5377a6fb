// T-SQL to SQLite: the tokenizer, the translation of every statement of the corpus, and what the
// translated statements return on a small database with the registered functions.

#include <sqlite3.h>

#include <QDate>
#include <QRegularExpression>
#include <QtTest>

#include "platform/db/tsql/tokenizer.h"
#include "platform/db/tsql/translator.h"
#include "tests/platform/db/tsql/corpus.h"
#include "tests/platform/db/tsql/memory_database.h"

using namespace zur::tsql;
using zur::tsql::test::CorpusEntry;

namespace {

// A small schema with the tables whose rows the checks below read. Text columns compare as on
// the server: case-insensitively.
const char* const kSchema[] = {
    "CREATE TABLE Student (id_student INTEGER PRIMARY KEY, p1 TEXT COLLATE ZUR_CI,"
    " p2 TEXT COLLATE ZUR_CI, p3 TEXT COLLATE ZUR_CI, BirthDate TEXT, SerialPas TEXT,"
    " NumberPas TEXT, DateGivenPas TEXT, GivenPas INTEGER, Citizenship INTEGER)",
    "CREATE TABLE s_fio (id_student INTEGER PRIMARY KEY, s_fio TEXT COLLATE ZUR_CI,"
    " idid TEXT COLLATE ZUR_CI)",
    "CREATE TABLE Abiturient (id_student INTEGER PRIMARY KEY, p1 TEXT COLLATE ZUR_CI,"
    " p2 TEXT COLLATE ZUR_CI, p3 TEXT COLLATE ZUR_CI, idid TEXT COLLATE ZUR_CI,"
    " SerialPas TEXT, NumberPas TEXT, DateGivenPas TEXT, GivenPas INTEGER)",
    "CREATE TABLE MVD_Pasport (IDMVD INTEGER PRIMARY KEY, CodeMVD TEXT COLLATE ZUR_CI)",
    "CREATE TABLE Citizenship (IDCitizenship INTEGER PRIMARY KEY,"
    " Citizenship TEXT COLLATE ZUR_CI)",
    "CREATE TABLE movement_t (id_student INTEGER, id_group INTEGER, id_rate INTEGER,"
    " id_leave INTEGER, id_protocols INTEGER, percent_privilege INTEGER,"
    " privilege_coment TEXT COLLATE ZUR_CI, priv_var INTEGER, id_bk INTEGER, come_date TEXT,"
    " id_semester INTEGER)",
    "CREATE TABLE [group] (id_group INTEGER PRIMARY KEY, p20 TEXT COLLATE ZUR_CI,"
    " id_faculty INTEGER)",
    "CREATE TABLE rate (id_rate INTEGER PRIMARY KEY, p22 TEXT COLLATE ZUR_CI)",
    "CREATE TABLE faculty (id_faculty INTEGER PRIMARY KEY, [p23-1] TEXT COLLATE ZUR_CI,"
    " [p23-2] TEXT COLLATE ZUR_CI, id_vuz INTEGER, RS_opl INTEGER)",
    "CREATE TABLE g_r_y (id_group INTEGER, id_rate INTEGER, id_a_year INTEGER)",
    "CREATE TABLE a_year (id_a_year INTEGER PRIMARY KEY, p32 TEXT COLLATE ZUR_CI,"
    " u_god INTEGER, sh_year INTEGER)",
    "CREATE TABLE uslugi (id_uslug INTEGER PRIMARY KEY, uslugi TEXT COLLATE ZUR_CI,"
    " is_visible INTEGER, proc1 REAL, proc2 REAL, id_shet INTEGER, id_kassa INTEGER)",
    "CREATE TABLE ZUR_User (id_ZUR_user INTEGER PRIMARY KEY, ZUR_login TEXT COLLATE ZUR_CI,"
    " id_kassa INTEGER, canTerminal INTEGER, visible INTEGER)",
    "CREATE TABLE ReceptInfo (IDStudent INTEGER PRIMARY KEY, Faculties INTEGER,"
    " Speciality INTEGER, Recom_for_reccept INTEGER, Takebackdocs INTEGER,"
    " Payment_fr_kass INTEGER, DatePayment_fr_kass TEXT, confirm_date_for_reccept INTEGER,"
    " pay INTEGER, DateResept TEXT)",
    "CREATE TABLE Lookup_S_FIO_Payment (id_student INTEGER, s_fio TEXT COLLATE ZUR_CI,"
    " s TEXT COLLATE ZUR_CI, p1 TEXT COLLATE ZUR_CI, p2 TEXT COLLATE ZUR_CI, id_kassa INTEGER,"
    " first_p1 TEXT COLLATE ZUR_CI, SS_FIO TEXT COLLATE ZUR_CI)",
};

// Student 907 has every passport and birth field set and 908 leaves them NULL, so each formatting
// rule is seen with a value and without one. 907 has two movements for the latest-movement check
// to order. The Lookup_S_FIO_Payment row of 908 carries first_p1 'ИВАНОВА', so a surname search
// can match through it.
const char* const kRows[] = {
    "INSERT INTO Student VALUES (907, 'Иванов', 'Пётр', 'Сергеевич', '2001-03-05 00:00:00',"
    " 'AB', '1234567', '2015-03-05 00:00:00', 1, 1)",
    "INSERT INTO Student VALUES (908, 'Сидорова', 'Анна', NULL, NULL, NULL, '7654321', NULL,"
    " 1, 2)",
    "INSERT INTO s_fio VALUES (907, 'Иванов Пётр Сергеевич', 'И-17')",
    "INSERT INTO s_fio VALUES (908, 'Сидорова Анна', NULL)",
    "INSERT INTO Abiturient VALUES (311, 'Петров', 'Иван', NULL, NULL, NULL, NULL, NULL, 1)",
    "INSERT INTO Abiturient VALUES (312, 'Ким', 'Ли', 'Н', 'A-2', NULL, NULL, NULL, 1)",
    "INSERT INTO MVD_Pasport VALUES (1, 'МВД 50-01')",
    "INSERT INTO Citizenship VALUES (1, 'КР')",
    "INSERT INTO Citizenship VALUES (2, 'РК')",
    "INSERT INTO movement_t VALUES (907, 118, 2, 1, NULL, 0, NULL, 0, 2, '2023-09-01 00:00:00', 1)",
    "INSERT INTO movement_t VALUES (907, 118, 2, 1, NULL, 0, NULL, 0, 1, '2024-02-01 00:00:00', 2)",
    "INSERT INTO movement_t VALUES (908, 118, 2, 1, NULL, 0, NULL, 0, 2, '2023-09-01 00:00:00', 1)",
    "INSERT INTO [group] VALUES (118, 'ЭК-21', 4)",
    "INSERT INTO [group] VALUES (119, 'ЮР-21', 5)",
    "INSERT INTO rate VALUES (1, '1 курс')",
    "INSERT INTO rate VALUES (2, '2 курс')",
    "INSERT INTO rate VALUES (3, '3 курс')",
    "INSERT INTO faculty VALUES (4, 'Экономический', 'Экономический факультет', 1, 0)",
    "INSERT INTO faculty VALUES (5, 'Юридический', 'Юридический факультет', 1, 1)",
    "INSERT INTO g_r_y VALUES (118, 2, 12)",
    "INSERT INTO g_r_y VALUES (119, 2, 12)",
    "INSERT INTO uslugi VALUES (9, 'Обучение', 1, 0, 0, 1, 2)",
    "INSERT INTO ZUR_User VALUES (3, 'KASSIR', 2, 0, 1)",
    "INSERT INTO ReceptInfo VALUES (311, 4, 45, 1, NULL, NULL, NULL, 0, 0, NULL)",
    "INSERT INTO ReceptInfo VALUES (312, 4, 45, 1, NULL, NULL, NULL, 0, 0,"
    " '2024-12-01 09:00:00')",
    "INSERT INTO Lookup_S_FIO_Payment VALUES (907, 'Иванов Пётр Сергеевич', 'Иванов', 'Иванов',"
    " 'Пётр', 2, NULL, NULL)",
    "INSERT INTO Lookup_S_FIO_Payment VALUES (908, 'Сидорова Анна', 'Сидорова', 'Сидорова',"
    " 'Анна', 2, 'ИВАНОВА', NULL)",
};

using Database = test::MemoryDatabase;

// Schema statements run before the inserts that need their tables; rows() returns an empty list on
// success, so any SQLite error text makes the comparison fail.
void fill(const Database& db) {
    for (const char* sql : kSchema)
        QCOMPARE(db.rows(sql), QStringList());
    for (const char* sql : kRows)
        QCOMPARE(db.rows(sql), QStringList());
}

// Writes each token as TypeName:text joined by blanks. The names array is indexed by the integer
// value of Token::Type, so it must list the types in their declaration order.
QString tokenList(const Tokens& tokens) {
    static const char* const names[] = {"Word",     "Quoted", "String", "Number", "Param",
                                        "Variable", "Op",     "(",      ")",      ",",
                                        ".",        ";",      "End"};
    QStringList out;
    for (const Token& t : tokens) {
        // End is left out, so the expected strings list only the tokens that stand for text.
        if (!t.is(Token::Type::End))
            out.append(QString(names[int(t.type)]) + ":" + t.text);
    }
    return out.join(u' ');
}

}  // namespace

// Loads the corpus once and checks the translator from several sides: the tokenizer, each corpus
// entry, the translated statements on SQLite, single rewrite rules, refusals, and the registered
// SQLite functions.
class TstTsqlTranslator : public QObject {
    Q_OBJECT

    QVector<CorpusEntry> corpus_;

    // Returns the T-SQL of the corpus entry with that name, or an empty string when no entry has
    // it; rows() refuses an empty statement, so a renamed entry fails with a message instead of
    // running nothing.
    QString corpusStatement(const QString& name) const {
        for (const CorpusEntry& e : corpus_) {
            if (e.name == name)
                return e.tsql;
        }
        return {};
    }

  private slots:
    // Runs before the data functions of the other tests, so corpus_data and the checks that read
    // corpus_ see the loaded entries; an empty corpus fails with the loader's error text.
    void initTestCase() {
        QString error;
        corpus_ = test::loadCorpus(test::corpusPath(), &error);
        QVERIFY2(!corpus_.isEmpty(), qPrintable(error));
    }

    // Several cases check that a token boundary is found with no blank between the tokens, for
    // example "THEN''" splits into the word THEN and the empty literal.
    void tokenizer_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("tokens");
        QTest::newRow("literal right after THEN") << "THEN''"
                                                  << "Word:THEN String:''";
        QTest::newRow("keyword right after a literal") << "' г.'FROM"
                                                       << "String:' г.' Word:FROM";
        QTest::newRow("keyword right after a bracket") << "[p23-1]Where"
                                                       << "Quoted:[p23-1] Word:Where";
        QTest::newRow("count then star") << "top 3*"
                                         << "Word:top Number:3 Op:*";
        // The N prefix stays part of the String token's text.
        QTest::newRow("national literal") << "N'kassir'"
                                          << "String:N'kassir'";
        // A word that ends in N followed by a quote is not read as a national literal: WHEN stays
        // a word.
        QTest::newRow("word ending in N before a literal") << "WHEN'x'"
                                                           << "Word:WHEN String:'x'";
        QTest::newRow("doubled quote") << "'O''Brien'"
                                       << "String:'O''Brien'";
        // Both parameter spellings keep the colon in the token text, and ':@id_student' is one
        // Param token including the '@'.
        QTest::newRow("both parameter forms") << "id=:@id_student AND g=:id_group"
                                              << "Word:id Op:= Param::@id_student Word:AND "
                                                 "Word:g Op:= Param::id_group";
        QTest::newRow("colons inside a literal") << "'14:40:11'"
                                                 << "String:'14:40:11'";
        // Comments and blanks give no tokens, yet tokenizer() also requires join() of the tokens
        // to give back the input, comments included.
        QTest::newRow("comments are blanks") << "a-- c\nb/* d */c"
                                             << "Word:a Word:b Word:c";
        QTest::newRow("two-character operators") << "a<>b<=c!=d||e"
                                                 << "Word:a Op:<> Word:b Op:<= Word:c Op:!= "
                                                    "Word:d Op:|| Word:e";
        // The '-' before 6 is an operator, not the sign of the number and not the start of a '--'
        // comment.
        QTest::newRow("minus is not a comment") << "x-6"
                                                << "Word:x Op:- Number:6";
        QTest::newRow("numbers") << "1.5 .5 2e3"
                                 << "Number:1.5 Number:.5 Number:2e3";
        // A doubled ']' inside brackets is part of the name, so the token ends only at the single
        // ']'.
        QTest::newRow("bracket with doubled close") << "[a]]b]"
                                                    << "Quoted:[a]]b]";
        QTest::newRow("variable and equals") << "@id_rate = 1"
                                             << "Variable:@id_rate Op:= Number:1";
        // Each dot is a token of its own, shown with the type name "." as ".:.".
        QTest::newRow("dotted three-part name") << "[ZUR].dbo.x"
                                                << "Quoted:[ZUR] .:. Word:dbo .:. Word:x";
    }
    // Checks two things per case: the token list, and that join() of the tokens rebuilds the input
    // exactly, so no character is dropped.
    void tokenizer() {
        QFETCH(QString, sql);
        QFETCH(QString, tokens);
        QCOMPARE(tokenList(tokenize(sql)), tokens);
        QCOMPARE(join(tokenize(sql)), sql);
    }

    // The message is matched by containment, so each case names only the distinguishing part.
    void tokenizerRefuses_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("open literal") << "SELECT 'abc"
                                      << "unterminated string";
        QTest::newRow("open bracket") << "SELECT [abc"
                                      << "unterminated quoted";
        QTest::newRow("open comment") << "SELECT 1 /* x"
                                      << "unterminated comment";
        QTest::newRow("unknown character") << "SELECT a ? b"
                                           << "unexpected character '?'";
        QTest::newRow("digits run into a word") << "SELECT 12abc"
                                                << "malformed number";
    }
    // QFAIL ends the test before the catch, so reaching it means tokenize accepted the input.
    void tokenizerRefuses() {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        try {
            tokenize(sql);
            QFAIL("no error");
        } catch (const TranslateError& e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    // Each row carries only the index into corpus_, filled by initTestCase, and is named after the
    // entry.
    void corpus_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < corpus_.size(); ++i)
            QTest::newRow(qPrintable(corpus_[i].name)) << i;
    }
    // Each entry states what translation must give: an SQLite statement equal to the expected
    // text, an EXEC described by describeExec, a no-op, or a refusal whose message contains the
    // expected text. Success on an entry expected to be refused fails, and so does an exception on
    // any other kind.
    void corpus() {
        QFETCH(int, index);
        const CorpusEntry& e = corpus_[index];
        try {
            const Translation t = translate(e.tsql);
            switch (e.expect) {
                case CorpusEntry::Expect::Sql:
                    // Kinds are compared as integers, so a mismatch prints their numbers.
                    QCOMPARE(int(t.kind), int(Translation::Kind::Statement));
                    QCOMPARE(t.sql, e.expected);
                    break;
                case CorpusEntry::Expect::Exec:
                    QCOMPARE(int(t.kind), int(Translation::Kind::Exec));
                    QCOMPARE(test::describeExec(t), e.expected);
                    break;
                case CorpusEntry::Expect::NoOp:
                    QCOMPARE(int(t.kind), int(Translation::Kind::NoOp));
                    break;
                case CorpusEntry::Expect::Error:
                    QFAIL(qPrintable("translated although it must be refused: " + t.sql));
            }
        } catch (const TranslateError& error) {
            // For entries expected to translate, the refusal message becomes the failure text.
            QVERIFY2(e.expect == CorpusEntry::Expect::Error, qPrintable(error.message()));
            QVERIFY2(error.message().contains(e.expected), qPrintable(error.message()));
        }
    }

    // Every translated statement whose tables the small schema has must be accepted by SQLite.
    void corpusPreparesOnSqlite() {
        // Preparation alone checks syntax and names against the filled schema without running
        // anything, so statements that change data leave the tables as they were.
        Database db;
        fill(db);
        int prepared = 0;
        for (const CorpusEntry& e : corpus_) {
            // Only entries that expect SQL are prepared, and their expected text is used instead
            // of a new translation; corpus() already ties that text to translate().
            if (e.expect != CorpusEntry::Expect::Sql)
                continue;
            sqlite3_stmt* st = nullptr;
            const int rc =
                sqlite3_prepare_v2(db.handle(), e.expected.toUtf8().constData(), -1, &st, nullptr);
            // When preparation fails st stays null and sqlite3_finalize does nothing with a null
            // statement, so the message read next is still the one prepare set.
            sqlite3_finalize(st);
            const QString message = QString::fromUtf8(sqlite3_errmsg(db.handle()));
            // A statement naming a table outside the small schema is skipped; any other error,
            // such as an unknown column or function, fails with the entry's name.
            if (rc != SQLITE_OK && message.startsWith(QLatin1String("no such table")))
                continue;
            QVERIFY2(rc == SQLITE_OK, qPrintable(e.name + ": " + message));
            ++prepared;
        }
        // Keeps the skip rule from passing the test while preparing almost nothing: at least 20
        // statements must really have prepared.
        QVERIFY(prepared >= 20);
    }

    // Each row's statements run in order on a freshly filled database; expected rows use the
    // "a|b|c" form of MemoryDatabase::rows, with NULL cells written NULL.
    void rows_data() {
        QTest::addColumn<QStringList>("statements");  // run in order; the last one's rows count
        QTest::addColumn<QStringList>("expected");
        // The year is read when the data is built, so the year_f24 case inserts years relative to
        // the year the test runs in.
        const int year = QDate::currentDate().year();
        QTest::newRow("code and purpose joined")
            << QStringList{corpusStatement("uslug_with_code")} << QStringList{"9|(9) Обучение|1"};
        QTest::newRow("NULL parts of a name replaced by CASE")
            << QStringList{corpusStatement("abiturient2_all")}
            << QStringList{"312|Ким Ли Н-A-2", "311|Петров Иван -"};
        // 907's birth date 2001-03-05 is written day.month.year without leading zeros, 5.3.2001;
        // 908 has no birth date and gets empty brackets, not NULL.
        QTest::newRow("birth date from its parts; none gives empty brackets")
            << QStringList{corpusStatement("grid2_all_students")}
            << QStringList{"Иванов Пётр Сергеевич|Иванов Пётр Сергеевич (5.3.2001)|907",
                           "Сидорова Анна|Сидорова Анна ()|908"};
        // The statement's :id_rate and :id_group are replaced by literal values before
        // translation, so no binds are needed. 907 has idid 'И-17' and gets ' - [ И-17 ]'; 908 has
        // a NULL idid and gets no code part at all.
        QTest::newRow("code in brackets only when there is one")
            << QStringList{QString(corpusStatement("grid1_students_of_group"))
                               .replace(":id_rate", "2")
                               .replace(":id_group", "118")}
            << QStringList{"Иванов Пётр Сергеевич|Иванов Пётр Сергеевич - [ И-17 ] (5.3.2001)|907",
                           "Сидорова Анна|Сидорова Анна ()|908"};
        // SerialPas AB and NumberPas 1234567 run together, the CodeMVD of MVD_Pasport row 1 goes
        // in brackets, and DateGivenPas 2015-03-05 becomes 05.03.2015 with leading zeros, unlike
        // the birth date above.
        QTest::newRow("passport line with the date as dd.mm.yyyy")
            << QStringList{corpusStatement("passport_student")}
            << QStringList{"AB1234567 (МВД 50-01) от 05.03.2015 г."};
        // Replacing 907 by 908 in the statement text points it at student 908, whose DateGivenPas
        // is NULL, and the whole line comes out as one NULL cell.
        QTest::newRow("passport line is NULL without an issue date")
            << QStringList{QString(corpusStatement("passport_student")).replace("907", "908")}
            << QStringList{"NULL"};
        // The corpus statement nests its joins; the translated form must still find group 118,
        // ЭК-21.
        QTest::newRow("nested joins")
            << QStringList{corpusStatement("group_privilege_groups")} << QStringList{"118|ЭК-21"};
        // A + of texts gives NULL when either side is NULL, and the translation keeps that: 907
        // gives 'Иванов Сергеевич', while 908, whose p3 is NULL, gives NULL.
        QTest::newRow("text and NULL joined give NULL")
            << QStringList{"SELECT p1 + ' ' + p3 FROM Student ORDER BY id_student"}
            << QStringList{"Иванов Сергеевич", "NULL"};
        // Both rows match: 907 through its surname, 908 only through first_p1 'ИВАНОВА', which
        // shows in brackets after the name.
        QTest::newRow("surname fragment in any letter case, also the earlier surname")
            << QStringList{corpusStatement("name_search_by_surname")}
            << QStringList{"907|Иванов Пётр Сергеевич|Иванов|Иванов|Пётр|2|NULL",
                           "908|Сидорова Анна (ИВАНОВА) |Сидорова|Сидорова|Анна|2|NULL"};
        // The pattern's letter case differs from the stored 'Иванов Пётр Сергеевич'; s_fio is
        // declared COLLATE ZUR_CI.
        QTest::newRow("whole name fragment in another letter case")
            << QStringList{"SELECT DISTINCT id_student FROM Lookup_S_FIO_Payment  WHERE s_fio like "
                           "'%ИВАНОВ пётр%' AND id_kassa = 2 ORDER BY s"}
            << QStringList{"907"};
        // The login is stored as 'KASSIR' in capitals.
        QTest::newRow("login compared without regard to case")
            << QStringList{corpusStatement("can_terminal")} << QStringList{"KASSIR|0"};
        // 907 has two movements and the one from 2024-02-01, id_bk 1 and semester 2, is returned,
        // so TOP 1 became a LIMIT that follows the ORDER BY.
        QTest::newRow("latest movement first: TOP with ORDER BY")
            << QStringList{corpusStatement("card_latest_movement")}
            << QStringList{"1|2024-02-01 00:00:00|2"};
        // LEFT of a date column first turns it into SQL Server's datetime text, whose first 11
        // characters are 'Mar  5 2001', the day padded to two places with a blank; the added '|'
        // marks where the cell ends.
        QTest::newRow("a date column as text, as SQL Server writes a datetime")
            << QStringList{"SELECT LEFT(BirthDate, 11) + '|' FROM Student WHERE id_student = 907"}
            << QStringList{"Mar  5 2001|"};
        // rate names ordered descending are 3, 2, 1 курс; TOP 2 keeps 3 and 2 and the outer ORDER
        // BY puts them back ascending, so the LIMIT inside IN must keep its own ORDER BY.
        QTest::newRow("TOP in a sub-select")
            << QStringList{"SELECT p22 FROM rate WHERE id_rate IN (SELECT TOP 2 id_rate FROM rate "
                           "ORDER BY p22 DESC) ORDER BY p22"}
            << QStringList{"2 курс", "3 курс"};
        // The corpus statement runs first and the select reads back; only the select's rows are
        // compared. Both columns come out as 2024-03-05 14:40:11, the one stored form.
        QTest::newRow("day-month-year date stored in the one stored form")
            << QStringList{corpusStatement("tuition_recept_info_confirm"),
                           "SELECT DatePayment_fr_kass, DateResept FROM ReceptInfo WHERE "
                           "IDStudent = 311"}
            << QStringList{"2024-03-05 14:40:11|2024-03-05 14:40:11"};
        // '01.03.2024' and '02.12.2024' are read day first, so the range is 1 March to 2 December
        // 2024; it holds 312's 2024-12-01 and not 311's NULL.
        QTest::newRow("date literals compare as dates")
            << QStringList{"SELECT IDStudent FROM ReceptInfo WHERE DateResept >= '01.03.2024' AND "
                           "DateResept < '02.12.2024'"}
            << QStringList{"312"};
        // YEAR, DAY and MONTH accept both the stored form and a day-month-year literal without
        // leading zeros: '1.12.2024' is 1 December, which matches 312's 2024-12-01 09:00:00.
        QTest::newRow("year, day and month of a stored date and of a literal")
            << QStringList{"SELECT IDStudent FROM ReceptInfo WHERE YEAR(DateResept) = "
                           "Year('1.12.2024') and Day(DateResept) = Day  ('1.12.2024') and "
                           "Month(DateResept) = Month('1.12.2024')"}
            << QStringList{"312"};
        // Years year-6, year and year+5 are inserted; year_f24 must return rows 2 and 3, so five
        // years ahead counts and six years back does not.
        QTest::newRow("years within five of now")
            << QStringList{QString("INSERT INTO a_year VALUES (1, 'old', %1, 0)").arg(year - 6),
                           QString("INSERT INTO a_year VALUES (2, 'now', %1, 0)").arg(year),
                           QString("INSERT INTO a_year VALUES (3, 'later', %1, 0)").arg(year + 5),
                           corpusStatement("year_f24")}
            << QStringList{"2|now", "3|later"};
    }
    // A fresh database per row keeps one row's inserts and updates out of the next; only the last
    // statement's result is kept, so earlier statements only set up data.
    void rows() {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, expected);
        Database db;
        fill(db);
        QStringList result;
        for (const QString& tsql : statements) {
            QVERIFY2(!tsql.isEmpty(), "statement missing from the corpus");
            result = db.rows(translate(tsql).sql);
        }
        QCOMPARE(result, expected);
    }

    // Each pair is the T-SQL input and the exact SQLite text translate() must give, blanks
    // included, so a change in how the translator spaces its output changes these expectations.
    void rules_data() {
        QTest::addColumn<QString>("tsql");
        QTest::addColumn<QString>("sqlite");
        // A LIKE pattern stays as typed even when it looks like a date, while a date literal
        // elsewhere is rewritten to the stored form, as the next case shows.
        QTest::newRow("LIKE pattern keeps a typed date")
            << "SELECT 1 WHERE p104_1 LIKE '05.03.2024'"
            << "SELECT 1 WHERE p104_1 LIKE '05.03.2024'";
        // Day 5, month 3: single-digit parts get leading zeros and the missing seconds become :00.
        QTest::newRow("date with minutes") << "SELECT '5.3.2024 9:05'"
                                           << "SELECT '2024-03-05 09:05:00'";
        // Only a full day.month.year is rewritten; a two-digit year or four parts stays text.
        QTest::newRow("text that only looks similar") << "SELECT '05.03.24', '1.2.3.2024'"
                                                      << "SELECT '05.03.24', '1.2.3.2024'";
        // The dbo. prefix is dropped from the table name but kept inside the literal.
        QTest::newRow("prefix inside a literal stays") << "SELECT 'dbo.x' FROM dbo.x"
                                                       << "SELECT 'dbo.x' FROM x";
        // Database and schema prefixes go whatever their letter case and whether bracketed or not.
        QTest::newRow("prefix in any letter case")
            << "SELECT * FROM Zur.DBO.[group], [zur].[DBO].rate"
            << "SELECT * FROM [group], rate";
        // TOP (n) with a blank before the bracket still becomes a LIMIT at the end.
        QTest::newRow("TOP (n) with a blank") << "SELECT TOP (5) p22 FROM rate ORDER BY p22"
                                              << "SELECT p22 FROM rate ORDER BY p22 LIMIT 5";
        // The LIMIT goes before the closing semicolon, not after it.
        QTest::newRow("LIMIT before the semicolon") << "SELECT TOP 1 p22 FROM rate;"
                                                    << "SELECT p22 FROM rate LIMIT 1;";
        // Plus between numbers stays plus; only joining texts becomes ||.
        QTest::newRow("numbers keep plus") << "SELECT u_god + 1, p102 * 2 + 1 FROM a_year"
                                           << "SELECT u_god + 1, p102 * 2 + 1 FROM a_year";
        // ISNULL becomes ifnull, the + becomes || because its right side is a text literal, and
        // the N prefix goes.
        QTest::newRow("ISNULL becomes ifnull and joins text")
            << "SELECT ISNULL(p1, '') + N'x' FROM Student"
            << "SELECT ifnull(p1, '') || 'x' FROM Student";
        // A LIKE whose pattern is a fixed prefix followed by one % also gets a range on the column
        // under ZUR_CI: at least the prefix and less than the prefix followed by U+FFFF. The LIKE
        // itself stays, the alias s. is kept, and the whole is bracketed so it stays one term
        // beside AND.
        QTest::newRow("a text's prefix gets its range")
            << "SELECT 1 FROM dbo.Student s WHERE s.p1 LIKE N'Ив%' AND (p2 LIKE 'А%')"
            << QString::fromUtf8(
                   "SELECT 1 FROM Student s WHERE (s.p1 LIKE 'Ив%' AND s.p1 COLLATE "
                   "ZUR_CI >= 'Ив' AND s.p1 COLLATE ZUR_CI < 'Ив\uFFFF') AND ((p2 "
                   "LIKE 'А%' AND p2 COLLATE ZUR_CI >= 'А' AND p2 COLLATE ZUR_CI < "
                   "'А\uFFFF'))");
        // No range is added for a leading %, a _ or [ in the prefix, NOT LIKE, an expression on
        // either side, ESCAPE, a pattern without % or a pattern that is only %; only the + become
        // ||.
        QTest::newRow("no range for other patterns and shapes")
            << "SELECT 1 WHERE p1 LIKE '%Ив%' OR p1 LIKE 'И_в%' OR p1 LIKE '[И]в%' OR p1 NOT "
               "LIKE 'Ив%' OR p1 + p2 LIKE 'Ив%' OR p1 LIKE 'Ив%' ESCAPE '!' OR p1 LIKE 'Ив%' + "
               "p2 OR p1 LIKE 'Ив' OR p1 LIKE '%'"
            << "SELECT 1 WHERE p1 LIKE '%Ив%' OR p1 LIKE 'И_в%' OR p1 LIKE '[И]в%' OR p1 NOT "
               "LIKE 'Ив%' OR p1 || p2 LIKE 'Ив%' OR p1 LIKE 'Ив%' ESCAPE '!' OR p1 LIKE 'Ив%' || "
               "p2 OR p1 LIKE 'Ив' OR p1 LIKE '%'";
        // + around a parameter and wildcards becomes ||, so the bound text is joined into the
        // pattern.
        QTest::newRow("parameter text with wildcards")
            << "SELECT 1 WHERE p1 LIKE '%' + :name + '%'"
            << "SELECT 1 WHERE p1 LIKE '%' || :name || '%'";
        // In this join form the ON clauses follow in reverse; explicit brackets make each ON
        // attach to the join it belongs to.
        QTest::newRow("three nested joins")
            << "SELECT 1 FROM a JOIN b JOIN c JOIN d ON d.x = c.x ON c.x = b.x ON b.x = a.x"
            << "SELECT 1 FROM a JOIN (b JOIN (c JOIN d ON d.x = c.x) ON c.x = b.x) ON b.x = a.x";
        // The bracket after the table name is not taken as a call, so the column list is left as
        // it is.
        QTest::newRow("a table's column list is no call")
            << "INSERT INTO rate (id_rate, p22) VALUES (1, 'x')"
            << "INSERT INTO rate (id_rate, p22) VALUES (1, 'x')";
        // ROW_NUMBER and its OVER window pass through unchanged.
        QTest::newRow("ranking function and its window")
            << "SELECT ROW_NUMBER() OVER (ORDER BY p22) FROM rate"
            << "SELECT ROW_NUMBER() OVER (ORDER BY p22) FROM rate";
        // LEFT becomes zur_left, and p103, taken as a date column, is first wrapped in zur_text
        // with 'd' so it reads as datetime text.
        QTest::newRow("a date column in a text function")
            << "SELECT LEFT(p103, 3) FROM Payment"
            << "SELECT zur_left(zur_text(p103, 'd'), 3) FROM Payment";
        // Both sides give local time; getdateIsLocalStoredForm checks getdate().
        QTest::newRow("CURRENT_TIMESTAMP is local time") << "SELECT CURRENT_TIMESTAMP"
                                                         << "SELECT getdate()";
        // A date-looking literal as the argument of a text function stays as written, unlike the
        // DATEADD case next.
        QTest::newRow("a text argument stays as written") << "SELECT LEN('05.03.2024')"
                                                          << "SELECT zur_len('05.03.2024')";
        // The part name d becomes 'day' and the day-first literal becomes the stored form.
        QTest::newRow("a date DATEADD reads as a datetime")
            << "SELECT DATEADD(d, 1, '05.03.2024')"
            << "SELECT zur_dateadd('day', 1, '2024-03-05 00:00:00')";
        // day + '.' + month + '.' + year of one column collapses into one call; the comparison is
        // exact, so the blank after the bracket is part of the expectation.
        QTest::newRow("day, month and year of one date as one text")
            << "SELECT CAST(DATEPART(day, BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(month, "
               "BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(year, BirthDate) AS VARCHAR(4)) "
               "+ ')' FROM Student"
            << "SELECT zur_day_month_year( BirthDate) || ')' FROM Student";
        // With the parts drawn from two columns the collapse does not apply, and each CAST becomes
        // zur_to_varchar of day, month or year.
        QTest::newRow("parts of two dates stay apart")
            << "SELECT CAST(DATEPART(day, BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(month, "
               "DateGivenPas) AS VARCHAR(2)) + '.' + CAST(DATEPART(year, BirthDate) AS VARCHAR(4)) "
               "FROM Student"
            << "SELECT zur_to_varchar(day( BirthDate), 2) || '.' || zur_to_varchar(month( "
               "DateGivenPas), 2) || '.' || zur_to_varchar(year( BirthDate), 4) FROM Student";
        // A COLLATE after the year also stops the collapse, and the collation stays at the end.
        QTest::newRow("a collation of the year keeps the parts")
            << "SELECT CAST(DATEPART(day, BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(month, "
               "BirthDate) AS VARCHAR(2)) + '.' + CAST(DATEPART(year, BirthDate) AS VARCHAR(4)) "
               "COLLATE ZUR_CI FROM Student"
            << "SELECT zur_to_varchar(day( BirthDate), 2) || '.' || zur_to_varchar(month( "
               "BirthDate), 2) || '.' || zur_to_varchar(year( BirthDate), 4) COLLATE ZUR_CI FROM "
               "Student";
        // A join chain that is already left-deep gets no added brackets.
        QTest::newRow("left-deep joins unchanged")
            << "SELECT 1 FROM a LEFT JOIN b ON a.x = b.x CROSS JOIN c"
            << "SELECT 1 FROM a LEFT JOIN b ON a.x = b.x CROSS JOIN c";
    }
    void rules() {
        QFETCH(QString, tsql);
        QFETCH(QString, sqlite);
        QCOMPARE(translate(tsql).sql, sqlite);
    }

    // Messages are matched by containment: some are parts of the Russian messages users see,
    // others the refused construct in «», a position, or a parser's expectation.
    void refusals_data() {
        QTest::addColumn<QString>("tsql");
        QTest::addColumn<QString>("message");
        QTest::newRow("UPDATE TOP") << "UPDATE TOP (1) rate SET p22 = 'x'"
                                    << "Конструкция T-SQL «UPDATE TOP» не поддерживается";
        QTest::newRow("TOP without a count") << "SELECT TOP :n * FROM rate"
                                             << "TOP takes a number";
        QTest::newRow("CONVERT to a type not converted to")
            << "SELECT CONVERT(XML, p104_1) FROM Payment"
            << "Конструкция T-SQL «CONVERT(XML, …)» не поддерживается встроенной базой";
        // Columns the translator cannot type make the mix of + and - refused rather than guessed.
        QTest::newRow("plus of an unknown column") << "SELECT foo + 'x' + bar - 1 FROM t"
                                                   << "mixes texts and numbers";
        QTest::newRow("plus of two unknown columns") << "SELECT foo + bar FROM t"
                                                     << "«foo + bar»";
        QTest::newRow("other SET") << "SET NOCOUNT ON"
                                   << "«SET NOCOUNT ON»";
        QTest::newRow("table hint") << "SELECT * FROM rate WITH (NOLOCK)"
                                    << "«WITH (NOLOCK)»";
        // An SQLite function name written in T-SQL is refused, although the translator itself
        // emits ifnull.
        QTest::newRow("a function of SQLite") << "SELECT ifnull(p1, '') FROM Student"
                                              << "«ifnull»";
        QTest::newRow("a function with too few arguments") << "SELECT LEFT('abc')"
                                                           << "«LEFT('abc')»";
        // SQLite's CURRENT_DATE gives the UTC date, and it is refused.
        QTest::newRow("UTC date of SQLite") << "SELECT CURRENT_DATE"
                                            << "«CURRENT_DATE»";
        QTest::newRow("a date in brackets minus a number") << "SELECT (GETDATE()) - 1"
                                                           << "не поддерживается встроенной базой";
        // A decimal whose scale the statement does not fix has no predictable length, so LEN of it
        // is refused.
        QTest::newRow("a decimal of a scale the statement does not tell")
            << "SELECT LEN(p102 * 1.5) FROM Payment"
            << "«LEN(p102 * 1.5)»";
        // EXEC arguments must be single values separated by commas, so the + is unexpected.
        QTest::newRow("EXEC with an expression") << "EXEC GetNum 1 + 2"
                                                 << "expected ','";
        QTest::newRow("empty") << "  "
                               << "empty statement";
        // The refusal names where in the statement the failing construct is.
        QTest::newRow("names the position") << "SELECT p1 + 1 FROM Student"
                                            << "position 10";
    }
    // QFAIL ends the test before the catch, so reaching it means translate accepted the statement.
    void refusals() {
        QFETCH(QString, tsql);
        QFETCH(QString, message);
        try {
            translate(tsql);
            QFAIL("no error");
        } catch (const TranslateError& e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    // The range a prefix adds finds what LIKE finds, whatever the letter case, through an index
    // of the column and without one.
    void prefixRangeFindsWhatLikeFinds_data() {
        // The expected names are sorted and joined by commas as the check builds them; the empty
        // text means no row.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("found");
        // Every spelling of Иван at the start matches whatever its case, and Ивин does not.
        QTest::newRow("letter case") << "иВАН%"
                                     << "ИВАНЕНКО,Иван-Оглы,Иванов,иванова";
        // Ё and ё fold together.
        QTest::newRow("ё") << "Ё%"
                           << "Ёлкин,ёлкина";
        QTest::newRow("hyphen") << "Иван-%"
                                << "Иван-Оглы";
        // The blank in the prefix is kept, so 'Ким Ён' matches and 'Кимов' does not.
        QTest::newRow("blank in the prefix") << "Ким %"
                                             << "Ким Ён";
        // No name starts with Ю, and the NULL row never matches.
        QTest::newRow("nothing") << "Ю%"
                                 << "";
    }
    // Each pattern runs four times: on x, declared COLLATE ZUR_CI, and on y, with no collation,
    // first without an index and then after the index on x is created. The statement must contain
    // COLLATE, showing the range was added, and must still return exactly the rows LIKE alone
    // finds.
    void prefixRangeFindsWhatLikeFinds() {
        QFETCH(QString, pattern);
        QFETCH(QString, found);
        Database db;
        db.rows(QStringLiteral("CREATE TABLE t (x TEXT COLLATE ZUR_CI, y TEXT)"));
        db.rows(
            QStringLiteral("INSERT INTO t VALUES ('Иванов', 'Иванов'), ('иванова', 'иванова'), "
                           "('ИВАНЕНКО', 'ИВАНЕНКО'), ('Иван-Оглы', 'Иван-Оглы'), ('Ивин', "
                           "'Ивин'), ('Ёлкин', 'Ёлкин'), ('ёлкина', 'ёлкина'), ('Ким Ён', "
                           "'Ким Ён'), ('Кимов', 'Кимов'), (NULL, NULL)"));
        // The index is created in the second pass and stays for both columns of that pass.
        for (const char* index : {"", "CREATE INDEX t_x ON t (x)"}) {
            db.rows(QString::fromLatin1(index));
            for (const char* column : {"x", "y"}) {
                // quoteString writes the pattern as an SQL literal, doubling any quote.
                const QString sql =
                    translate(QStringLiteral("SELECT %1 FROM t WHERE %1 LIKE ").arg(column) +
                              quoteString(pattern))
                        .sql;
                QVERIFY(sql.contains(QStringLiteral("COLLATE")));
                QStringList rows = db.rows(sql);
                rows.sort();
                QCOMPARE(rows.join(u','), found);
            }
        }
    }

    // EXECUTE and the dbo. prefix are accepted; the arguments come out typed, the national literal
    // as a QString without N and quotes, -5 as qlonglong with its sign, 2.5 as a double, NULL as a
    // null QVariant.
    void execArguments() {
        const Translation t = translate("EXECUTE dbo.GetNum N'Касса', -5, 2.5, NULL;");
        QCOMPARE(t.procedure, QString("GetNum"));
        QCOMPARE(t.arguments.size(), 4);
        QCOMPARE(t.arguments[0].value, QVariant(QString("Касса")));
        QCOMPARE(t.arguments[1].value, QVariant(qlonglong(-5)));
        QCOMPARE(t.arguments[2].value, QVariant(2.5));
        QVERIFY(t.arguments[3].value.isNull());
    }

    // The second call with the same text returns the same object, so the translation is kept and
    // not redone; a refused statement still throws through translateCached.
    void cachedTranslation() {
        const QString sql = "SELECT TOP 1 p22 FROM rate";
        const Translation& first = translateCached(sql);
        QCOMPARE(&translateCached(sql), &first);
        QCOMPARE(first.sql, QString("SELECT p22 FROM rate LIMIT 1"));
        QVERIFY_THROWS_EXCEPTION(TranslateError, translateCached("SELECT TOP 5 PERCENT 1"));
    }

    // positionalize turns each named parameter, :x or :@x, into ? and lists the names in order, a
    // repeated name once per use, so values can be bound by position.
    void positional_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("positional");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("both forms, repeated")
            << "a=:x AND b=:@y AND c=:x"
            << "a=? AND b=? AND c=?" << QStringList{"x", "y", "x"};
        // Colons inside a literal, a bracketed name or a comment are left alone, and the comment
        // with its newline is kept.
        QTest::newRow("not inside literals, brackets or comments")
            << "a='t :x' AND [b:c]=:z -- :w\n"
            << "a='t :x' AND [b:c]=? -- :w\n"
            << QStringList{"z"};
        QTest::newRow("national literal kept") << "a=N'x' AND b=:p"
                                               << "a=N'x' AND b=?" << QStringList{"p"};
    }
    void positional() {
        QFETCH(QString, sql);
        QFETCH(QString, positional);
        QFETCH(QStringList, names);
        const PositionalStatement p = positionalize(sql);
        QCOMPARE(p.sql, positional);
        QCOMPARE(p.names, names);
    }

    // These run straight on SQLite with the registered functions and no translation; binds go to
    // ?1 and ?2 as text.
    void functions_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("binds");
        QTest::addColumn<QString>("result");
        const QVariantList none;
        QTest::newRow("year of stored date")
            << "SELECT year('2024-03-05 14:40:11')" << none << "2024";
        QTest::newRow("month of day-month-year") << "SELECT month('5.3.2024')" << none << "3";
        QTest::newRow("day of date with time")
            << "SELECT day('05.03.2024 14:40:11')" << none << "5";
        QTest::newRow("day of NULL") << "SELECT day(NULL)" << none << "NULL";
        // The function's error text comes back through rows() after "error: ".
        QTest::newRow("not a date")
            << "SELECT year('abc')" << none << "error: Не удалось преобразовать «abc» в дату";
        // Style 104 writes the stored date as day.month.year with leading zeros.
        QTest::newRow("style 104") << "SELECT zur_to_nvarchar('2015-03-05 00:00:00', 10, 104, 'd')"
                                   << none << "05.03.2015";
        // SQLite's built-in LIKE folds case only for ASCII; the registered one also folds
        // Cyrillic.
        QTest::newRow("like folds Cyrillic")
            << "SELECT ?1 LIKE ?2" << QVariantList{"Иванов", "%иван%"} << "1";
        QTest::newRow("like folds Ё") << "SELECT ?1 LIKE ?2" << QVariantList{"ёлка", "Ё%"} << "1";
        QTest::newRow("like one character")
            << "SELECT ?1 LIKE ?2" << QVariantList{"Иван", "_ВАН"} << "1";
        // Without % the pattern must match the whole text, so a prefix alone gives 0.
        QTest::newRow("like anchored")
            << "SELECT ?1 LIKE ?2" << QVariantList{"Иванов", "иван"} << "0";
        QTest::newRow("like set") << "SELECT ?1 LIKE ?2" << QVariantList{"Борис", "[аб]%"} << "1";
        QTest::newRow("like range") << "SELECT ?1 LIKE ?2" << QVariantList{"7", "[0-9]"} << "1";
        QTest::newRow("like negated set")
            << "SELECT ?1 LIKE ?2" << QVariantList{"Анна", "[^а]%"} << "0";
        // A [ with no closing ] is taken as itself.
        QTest::newRow("like open bracket is literal")
            << "SELECT ?1 LIKE ?2" << QVariantList{"[a", "[a"} << "1";
        // With ESCAPE '!' the % after ! is a literal percent sign, so '10%' matches and '100' does
        // not.
        QTest::newRow("like with escape")
            << "SELECT ?1 LIKE ?2 ESCAPE '!'" << QVariantList{"10%", "10!%"} << "1";
        QTest::newRow("escaped percent is literal")
            << "SELECT ?1 LIKE ?2 ESCAPE '!'" << QVariantList{"100", "10!%"} << "0";
        // The pattern is bound once and the same LIKE runs over four rows; only Иванов and
        // ИВАНЕНКО pass, in row order.
        QTest::newRow("like keeps its pattern over the rows")
            << "SELECT group_concat(x) FROM (SELECT 'Иванов' AS x UNION ALL SELECT 'Петров' "
               "UNION ALL SELECT 'ИВАНЕНКО' UNION ALL SELECT 'Ёлкин') WHERE x LIKE ?1"
            << QVariantList{"%иван%"} << "Иванов,ИВАНЕНКО";
        // In 'abcabd' the first 'ab' leaves 'c' for _ with text still after it, so % must retry
        // from a later start where 'abd' fits.
        QTest::newRow("like backtracks")
            << "SELECT ?1 LIKE ?2" << QVariantList{"abcabd", "%ab_"} << "1";
        QTest::newRow("collation ignores case")
            << "SELECT 'ИВАН' = 'иван' COLLATE ZUR_CI" << none << "1";
        QTest::newRow("collation ignores trailing blanks")
            << "SELECT 'Наличные   ' = 'наличные' COLLATE ZUR_CI" << none << "1";
        QTest::newRow("collation keeps other differences")
            << "SELECT 'Иван' = 'Иванов' COLLATE ZUR_CI" << none << "0";
        // By code point В comes before б; under ZUR_CI б sorts first.
        QTest::newRow("collation orders") << "SELECT 'б' < 'В' COLLATE ZUR_CI" << none << "1";
    }
    // A database with no schema, since only the registered functions matter; each case must give
    // exactly one row.
    void functions() {
        QFETCH(QString, sql);
        QFETCH(QVariantList, binds);
        QFETCH(QString, result);
        Database db;
        QCOMPARE(db.rows(sql, binds), QStringList{result});
    }

    // getdate must give local time in the stored form yyyy-MM-dd hh:mm:ss, within 5 seconds of
    // QDateTime::currentDateTime, which is local time.
    void getdateIsLocalStoredForm() {
        Database db;
        const QStringList r = db.rows("SELECT getdate()");
        QCOMPARE(r.size(), 1);
        const QDateTime now = QDateTime::fromString(r.first(), "yyyy-MM-dd hh:mm:ss");
        QVERIFY(now.isValid());
        QVERIFY(qAbs(now.secsTo(QDateTime::currentDateTime())) < 5);
    }
};

QTEST_GUILESS_MAIN(TstTsqlTranslator)
#include "tst_tsql_translator.moc"
