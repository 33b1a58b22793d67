-- Core library: counters.

-- Last order number handed out per day key (drawn by GER_NUMERO).
create table GERA_NUMERO (
    CHAVEDODIA VARCHAR(10) NOT NULL,
    SEQUENCIAL INTEGER,
    constraint PK_GERA_NUMERO primary key (CHAVEDODIA)
);
