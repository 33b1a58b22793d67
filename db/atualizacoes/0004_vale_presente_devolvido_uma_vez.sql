-- A gift voucher is taken back once: its negative row (minus the value, under the order that takes it back) is
-- the only one of its field, whichever till or store writes it. A second taking back fails on this index.
create unique index UK_PEDI01_CPL_1 on PEDI01_CPL computed by (case when MODULO = 'VALEPRESENTEVALOR' and VALOR starting with '-' then CAMPO end);
