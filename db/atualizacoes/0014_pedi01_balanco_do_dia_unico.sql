-- One stock-count document per store and business date: the lot maintenance of two stations creating the day's
-- document at once would otherwise make two, each with its own line of one lot. Null for every other kind, as
-- the cash float's key does.
create unique index UK_PEDI01_2 on PEDI01 computed by (case when TIPO = 'A' then LOJA || '|' || cast(DATA as varchar(10)) end);
