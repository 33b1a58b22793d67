-- Figures of the order's NF-e that were fixed in the program, as dated rows of TRIBUTO_ALIQUOTA (see 0006):
--   NFE_MVA          case DENTRO / FORA: ST margin of an item without its own MVA, inside or outside the state
--   NFE_FATOR_SN     case '' : factor of that ST base inside the state for a Simples Nacional recipient
--   NFE_ICMS_DESTINO case = the recipient's UF, '' for every other UF: internal rate of the interstate difference
--   NFE_II           case '' : import duty rate of an import item
--   NFE_ISS          case '' : ISS rate of a service item; NFE_ISS_LISTA case '' : its service list item (8.02 is
--                    "08.02")
--   NFE_IBS_UF, NFE_CBS case '' : IBS (state part) and CBS rates of an item of a store of the normal regime
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_MVA', 'DENTRO', '2000-01-01', 33);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_MVA', 'FORA', '2000-01-01', 41.01);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_FATOR_SN', '', '2000-01-01', 0.7059);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ICMS_DESTINO', '', '2000-01-01', 17);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ICMS_DESTINO', 'MG', '2000-01-01', 20);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ICMS_DESTINO', 'PR', '2000-01-01', 20);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ICMS_DESTINO', 'RJ', '2000-01-01', 20);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ICMS_DESTINO', 'SP', '2000-01-01', 20);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ICMS_DESTINO', 'MA', '2000-01-01', 20);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ICMS_DESTINO', 'DF', '2000-01-01', 20);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ICMS_DESTINO', 'CE', '2000-01-01', 20);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_II', '', '2000-01-01', 18);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ISS', '', '2000-01-01', 2);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_ISS_LISTA', '', '2000-01-01', 8.02);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_IBS_UF', '', '2000-01-01', 0.10);
insert into TRIBUTO_ALIQUOTA (TRIBUTO, CASO, VIGENCIAINICIO, VALOR) values ('NFE_CBS', '', '2000-01-01', 0.90);
