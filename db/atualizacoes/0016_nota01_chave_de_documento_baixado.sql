-- A document one store issued to another (a transfer) is registered twice under its one access key: once as the
-- issuer's document and once as the receiver's downloaded supplier document (an order of kind '#'). The key stays
-- unique among issued documents and among downloaded ones, while one of each may share it. ORIGEM marks the
-- NOTA01 row of a '#' order; it is set from the order itself, so no writer can forget it.
alter table NOTA01 add ORIGEM CHAR(1);

update NOTA01 n set n.ORIGEM = '#'
where exists (select 1 from PEDI01 p where p.PEDIDO = n.PEDIDO and p.TIPO = '#');

drop index UK_NOTA01_1;

create unique index UK_NOTA01_1 on NOTA01 computed by (nullif(trim(CHAVE), '') || coalesce(ORIGEM, ''));

set term ^ ;

create or alter trigger NOTA01_ORIGEM for NOTA01
active before insert or update position 0
as
begin
    new.ORIGEM = null;
    if (exists (select 1 from PEDI01 p where p.PEDIDO = new.PEDIDO and p.TIPO = '#')) then
        new.ORIGEM = '#';
end^

set term ; ^
