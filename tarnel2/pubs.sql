-- The sample database "pubs": a small publishing house's authors, titles,
-- publishers and sales, so that the link answers with no server at all.
-- The declared types give each column its datatype on the link.
CREATE TABLE publishers (
  pub_id char(4) PRIMARY KEY,
  pub_name varchar(40),
  city varchar(20),
  state char(2),
  country varchar(30)
);
CREATE TABLE authors (
  au_id varchar(11) PRIMARY KEY,
  au_lname varchar(40) NOT NULL,
  au_fname varchar(20) NOT NULL,
  phone char(12) NOT NULL,
  address varchar(40),
  city varchar(20),
  state char(2),
  zip char(5),
  contract tinyint NOT NULL
);
CREATE TABLE titles (
  title_id varchar(6) PRIMARY KEY,
  title varchar(80) NOT NULL,
  type char(12) NOT NULL,
  pub_id char(4) REFERENCES publishers(pub_id),
  price money,
  advance money,
  royalty int,
  ytd_sales int,
  notes varchar(200),
  pubdate datetime NOT NULL
);
CREATE TABLE sales (
  stor_id char(4) NOT NULL,
  ord_num varchar(20) NOT NULL,
  ord_date datetime NOT NULL,
  qty smallint NOT NULL,
  payterms varchar(12) NOT NULL,
  title_id varchar(6) NOT NULL REFERENCES titles(title_id),
  PRIMARY KEY (stor_id, ord_num, title_id)
);

INSERT INTO publishers VALUES
  ('0101', 'Harrow Lane Books', 'Portland', 'OR', 'USA'),
  ('0202', 'Quillmere Press', 'Austin', 'TX', 'USA'),
  ('0303', 'Brightwater & Sons', 'Halifax', NULL, 'Canada');

INSERT INTO authors VALUES
  ('101-11-1001', 'Okafor', 'Adaeze', '503 555-0101', '14 Birch Rd.', 'Portland', 'OR', '97201', 1),
  ('102-22-1002', 'Lindqvist', 'Maren', '512 555-0102', '9 Cedar Ct.', 'Austin', 'TX', '78701', 1),
  ('103-33-1003', 'Brandt', 'Tobias', '617 555-0103', '220 Elm St.', 'Boston', 'MA', '02108', 0),
  ('104-44-1004', 'Castellanos', 'Ines', '305 555-0104', '3 Palm Way', 'Miami', 'FL', '33101', 1),
  ('105-55-1005', 'Whitcombe', 'Harold', '206 555-0105', '77 Pine Ave.', 'Seattle', 'WA', '98101', 1),
  ('106-66-1006', 'Abernethy', 'Fiona', '412 555-0106', '5 Oak Ln.', 'Pittsburgh', 'PA', '15201', 0),
  ('107-77-1007', 'Nakashima', 'Ren', '415 555-0107', '61 Bay St.', 'Oakland', 'CA', '94601', 1),
  ('108-88-1008', 'Dufresne', 'Colette', '802 555-0108', '18 Maple Dr.', 'Burlington', 'VT', '05401', 1);

INSERT INTO titles VALUES
  ('HL1001', 'Bread Without Borders', 'cooking', '0101', 19.99, 5000, 10, 4095,
   'Loaves from twelve kitchens.', '1991-06-12 00:00:00'),
  ('HL1002', 'The Quiet Ledger', 'business', '0101', 11.95, 2500, 12, 3876,
   'Bookkeeping for the small shop.', '1991-06-09 00:00:00'),
  ('QP2001', 'Tides of the Old Harbour', 'history', '0202', 22.5, 7000, 14, 2032,
   NULL, '1994-09-14 00:00:00'),
  ('QP2002', 'Circuits for Beginners', 'popular_comp', '0202', 20, 8000, 16, 8780,
   'Wiring a first radio.', '1991-06-30 00:00:00'),
  ('BW3001', 'Winter Gardens', 'gardening', '0303', 7.99, 4000, 10, 15096,
   'Growing under snow.', '1992-10-21 00:00:00'),
  ('BW3002', 'An Unfinished Atlas', 'history', '0303', NULL, NULL, NULL, NULL,
   NULL, '1994-02-01 00:00:00');

INSERT INTO sales VALUES
  ('7001', 'A-1001', '1994-09-14 00:00:00', 5, 'Net 60', 'HL1001'),
  ('7001', 'A-1002', '1994-09-14 00:00:00', 3, 'Net 60', 'QP2001'),
  ('7002', 'B-2001', '1993-05-24 00:00:00', 50, 'Net 30', 'QP2002'),
  ('7002', 'B-2002', '1993-05-29 00:00:00', 20, 'Net 30', 'BW3001'),
  ('7003', 'C-3001', '1992-06-15 00:00:00', 40, 'ON invoice', 'HL1002'),
  ('7003', 'C-3002', '1994-09-13 00:00:00', 25, 'Net 60', 'BW3001');
