-- Names of a large university's persons, as a real one spreads them: a couple of thousand
-- surnames (Kyrgyz ones made of a head and a tail, Asanbekov, Asanaliev, and common Russian
-- ones), of which the k-th most common carries a weight falling as k^-0.4, so that the most
-- common family (man's and woman's form) is about 1 % of the persons and a five-letter prefix
-- matches some hundreds at most; first names and fathers' names likewise with a steeper fall
-- (k^-0.5). The order of commonness is shuffled, so that common names do not share a head.
-- Fills the temporary table name_pick with the names of the persons 1..{PERSONS}: even numbers
-- are women; each number draws its three parts with hashes of its own.

CREATE TEMP TABLE name_head (h TEXT);
INSERT INTO name_head VALUES
  ('Абды'), ('Адыл'), ('Акма'), ('Алым'), ('Аман'), ('Арзы'), ('Асан'), ('Ашым'), ('Баки'),
  ('Бейш'), ('Бола'), ('Дуйш'), ('Жума'), ('Жээн'), ('Иса'), ('Кады'), ('Калы'), ('Касы'),
  ('Кене'), ('Кочк'), ('Куба'), ('Мамб'), ('Мамы'), ('Момо'), ('Мырз'), ('Нура'), ('Осмо'),
  ('Омур'), ('Сады'), ('Сары'), ('Саты'), ('Сыды'), ('Таш'), ('Теми'), ('Токт'), ('Тург'),
  ('Усен'), ('Шарш'), ('Эсен'), ('Эшим'), ('Юсуп'), ('Ороз'), ('Бект'), ('Жолд'), ('Кулу'),
  ('Алиа'), ('Ибра'), ('Исма'), ('Кара'), ('Кыды'), ('Муса'), ('Нази'), ('Рыс'), ('Суба'),
  ('Тиле'), ('Үсөн'), ('Чоко'), ('Шамш'), ('Эрки'), ('Ырыс');
CREATE TEMP TABLE name_tail (t TEXT);
INSERT INTO name_tail VALUES
  ('беков'), ('алиев'), ('кулов'), ('матов'), ('жанов'), ('назаров'), ('гулов'), ('тов'),
  ('ев'), ('ров'), ('шев'), ('зиев'), ('уулов'), ('осов'), ('ыев');
CREATE TEMP TABLE name_all (f TEXT);
INSERT INTO name_all
SELECT f FROM (
  SELECT h || t AS f FROM name_head, name_tail
  UNION
  SELECT column1 FROM (VALUES
    ('Иванов'), ('Смирнов'), ('Кузнецов'), ('Попов'), ('Васильев'), ('Петров'), ('Соколов'),
    ('Михайлов'), ('Новиков'), ('Фёдоров'), ('Морозов'), ('Волков'), ('Алексеев'),
    ('Лебедев'), ('Семёнов'), ('Егоров'), ('Павлов'), ('Козлов'), ('Степанов'), ('Николаев'),
    ('Орлов'), ('Андреев'), ('Макаров'), ('Никитин'), ('Захаров'), ('Зайцев'), ('Соловьёв'),
    ('Борисов'), ('Яковлев'), ('Григорьев'), ('Романов'), ('Воробьёв'), ('Сергеев'),
    ('Кузьмин'), ('Фролов'), ('Александров'), ('Дмитриев'), ('Королёв'), ('Гусев'),
    ('Киселёв'), ('Ильин'), ('Максимов'), ('Поляков'), ('Сорокин'), ('Виноградов'),
    ('Ковалёв'), ('Белов'), ('Медведев'), ('Антонов'), ('Тарасов'), ('Жуков'), ('Баранов'),
    ('Филиппов'), ('Комаров'), ('Давыдов'), ('Беляев'), ('Герасимов'), ('Богданов'),
    ('Осипов'), ('Сидоров'), ('Матвеев'), ('Титов'), ('Марков'), ('Миронов'), ('Крылов'),
    ('Куликов'), ('Карпов'), ('Власов'), ('Мельников'), ('Денисов'), ('Гаврилов'),
    ('Тихонов'), ('Казаков'), ('Афанасьев'), ('Данилов'), ('Савельев'), ('Тимофеев'),
    ('Фомин'), ('Чернов'), ('Абрамов'))
)
;
CREATE TEMP TABLE name_family (r INTEGER PRIMARY KEY, man TEXT, lo REAL);
INSERT INTO name_family (man) SELECT f FROM name_all ORDER BY (rowid * 7919) % 10007, rowid;

-- Given names: a man's and a woman's list; fathers' names with the son's and daughter's forms.
CREATE TEMP TABLE name_given (r INTEGER PRIMARY KEY, man TEXT, woman TEXT, lo REAL);
INSERT INTO name_given (man, woman) VALUES
  ('Азамат', 'Айгерим'), ('Алексей', 'Анна'), ('Бакыт', 'Айпери'), ('Нурлан', 'Мария'),
  ('Данияр', 'Бермет'), ('Иван', 'Елена'), ('Эмир', 'Айдана'), ('Максим', 'Алина'),
  ('Марат', 'Асель'), ('Руслан', 'Нургуль'), ('Тимур', 'Дарья'), ('Адилет', 'Сезим'),
  ('Айбек', 'Айжан'), ('Дмитрий', 'Екатерина'), ('Улан', 'Чолпон'), ('Ислам', 'Камила'),
  ('Мирлан', 'Жибек'), ('Кирилл', 'Гульнара'), ('Алмаз', 'Айнура'), ('Сергей', 'Ольга'),
  ('Арсен', 'Жылдыз'), ('Бекзат', 'Динара'), ('Андрей', 'Наталья'), ('Нурбек', 'Мээрим'),
  ('Самат', 'Назгуль'), ('Канат', 'Салтанат'), ('Артём', 'Виктория'), ('Чингиз', 'Толгонай'),
  ('Эрлан', 'Элнура'), ('Кайрат', 'Эльмира'), ('Никита', 'Полина'), ('Болот', 'Акылай'),
  ('Таалай', 'Бегимай'), ('Санжар', 'Арууке'), ('Павел', 'Светлана'), ('Дастан', 'Айсулуу'),
  ('Тилек', 'Гулзат'), ('Максат', 'Каныкей'), ('Роман', 'Ксения'), ('Жаныбек', 'Мадина'),
  ('Эрмек', 'Нуриза'), ('Асан', 'Перизат'), ('Михаил', 'Софья'), ('Аскар', 'Сабина'),
  ('Бектур', 'Айзада'), ('Игорь', 'Татьяна'), ('Курманбек', 'Жазгуль'), ('Денис', 'Юлия'),
  ('Олег', 'Ирина'), ('Жоомарт', 'Адина'), ('Виктор', 'Яна'), ('Илья', 'Валерия'),
  ('Уланбек', 'Гульмира'), ('Айдар', 'Зарина'), ('Алибек', 'Медина'), ('Евгений', 'Вера');
CREATE TEMP TABLE name_father (r INTEGER PRIMARY KEY, man TEXT, woman TEXT, lo REAL);
INSERT INTO name_father (man, woman) VALUES
  ('Асанович', 'Асановна'), ('Сергеевич', 'Сергеевна'), ('Бакытович', 'Бакытовна'),
  ('Маратович', 'Маратовна'), ('Нурланович', 'Нурлановна'), ('Александрович', 'Александровна'),
  ('Таалайбекович', 'Таалайбековна'), ('Игоревич', 'Игоревна'), ('Алмазович', 'Алмазовна'),
  ('Русланович', 'Руслановна'), ('Эркинович', 'Эркиновна'), ('Викторович', 'Викторовна'),
  ('Кубанычбекович', 'Кубанычбековна'), ('Токтосунович', 'Токтосуновна'),
  ('Жолдошевич', 'Жолдошевна'), ('Владимирович', 'Владимировна'), ('Маматович', 'Маматовна'),
  ('Осмонович', 'Осмоновна'), ('Андреевич', 'Андреевна'), ('Садырович', 'Садыровна'),
  ('Улукбекович', 'Улукбековна'), ('Николаевич', 'Николаевна'), ('Темирович', 'Темировна'),
  ('Абдыкадырович', 'Абдыкадыровна'), ('Юрьевич', 'Юрьевна'), ('Бекович', 'Бековна'),
  ('Талантович', 'Талантовна'), ('Михайлович', 'Михайловна'), ('Канатович', 'Канатовна'),
  ('Айбекович', 'Айбековна'), ('Дмитриевич', 'Дмитриевна'), ('Эмилбекович', 'Эмилбековна'),
  ('Чынгызович', 'Чынгызовна'), ('Павлович', 'Павловна'), ('Мырзабекович', 'Мырзабековна'),
  ('Омурбекович', 'Омурбековна'), ('Олегович', 'Олеговна'), ('Кайратович', 'Кайратовна'),
  ('Жумабекович', 'Жумабековна'), ('Евгеньевич', 'Евгеньевна');

-- The share of the persons below each name: the sum of the weights of the more common names.
UPDATE name_family SET lo = (SELECT b.lo FROM (
    SELECT r, (sum(pow(r, -0.4)) OVER (ORDER BY r) - pow(r, -0.4))
              / (SELECT sum(pow(r, -0.4)) FROM name_family) AS lo FROM name_family) b
  WHERE b.r = name_family.r);
UPDATE name_given SET lo = (SELECT b.lo FROM (
    SELECT r, (sum(pow(r, -0.5)) OVER (ORDER BY r) - pow(r, -0.5))
              / (SELECT sum(pow(r, -0.5)) FROM name_given) AS lo FROM name_given) b
  WHERE b.r = name_given.r);
UPDATE name_father SET lo = (SELECT b.lo FROM (
    SELECT r, (sum(pow(r, -0.5)) OVER (ORDER BY r) - pow(r, -0.5))
              / (SELECT sum(pow(r, -0.5)) FROM name_father) AS lo FROM name_father) b
  WHERE b.r = name_father.r);
CREATE INDEX name_family_lo ON name_family (lo);
CREATE INDEX name_given_lo ON name_given (lo);
CREATE INDEX name_father_lo ON name_father (lo);

-- A person's draw: three numbers in [0, 1) from multiplicative hashes of the person's number.
CREATE TEMP TABLE name_pick (n INTEGER PRIMARY KEY, p1 TEXT, p2 TEXT, p3 TEXT);
INSERT INTO name_pick
WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < {PERSONS}),
draw(n, u1, u2, u3) AS (
  SELECT n, ((n * 2654435761) % 4294967296) / 4294967296.0,
         ((n * 2246822519 + 374761393) % 4294967296) / 4294967296.0,
         ((n * 3266489917 + 668265263) % 4294967296) / 4294967296.0 FROM s)
SELECT n,
       (SELECT man || CASE n % 2 WHEN 0 THEN 'а' ELSE '' END FROM name_family
        WHERE lo <= u1 ORDER BY lo DESC LIMIT 1),
       (SELECT CASE n % 2 WHEN 0 THEN woman ELSE man END FROM name_given
        WHERE lo <= u2 ORDER BY lo DESC LIMIT 1),
       (SELECT CASE n % 2 WHEN 0 THEN woman ELSE man END FROM name_father
        WHERE lo <= u3 ORDER BY lo DESC LIMIT 1)
FROM draw;

DROP TABLE name_head;
DROP TABLE name_all;
DROP TABLE name_tail;
DROP TABLE name_family;
DROP TABLE name_given;
DROP TABLE name_father;
