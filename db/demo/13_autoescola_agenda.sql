-- Driving school agenda: active lesson vehicles with their instructors, a second instructor's weekly lesson times,
-- and a few booked and blocked slots. No screen writes these tables; these rows let the agenda be tried.

insert into CAD_VEICULO (PLACA, COD_UF, RENAVAM, TARA, TVEICULO, TCARROCERIA, NOME, CAMBIO, ATIVO)
values ('AUT1E23', '35', '20123456781', 1050, '8', 0, 'ONIX AUTOESCOLA', '0', 'A');
insert into CAD_VEICULO (PLACA, COD_UF, RENAVAM, TARA, TVEICULO, TCARROCERIA, NOME, CAMBIO, ATIVO)
values ('AUT2E34', '35', '20123456782', 1080, '8', 0, 'HB20 AUTOMÁTICO', '1', 'A');
insert into CAD_VEICULO (PLACA, COD_UF, RENAVAM, TARA, TVEICULO, TCARROCERIA, NOME, CAMBIO, ATIVO)
values ('MOT3E45', '35', '20123456783', 130, '7', 0, 'CG 160 AUTOESCOLA', '0', 'A');
insert into CAD_VEICULO (PLACA, COD_UF, RENAVAM, TARA, TVEICULO, TCARROCERIA, NOME, CAMBIO, ATIVO)
values ('AUT4E56', '35', '20123456784', 1040, '8', 0, 'GOL AUTOESCOLA', '0', 'A');

insert into CAD_VEICULOINSTRUTOR (VENDEDOR, PLACA, ATIVO) values ('0004', 'AUT1E23', 'A');
insert into CAD_VEICULOINSTRUTOR (VENDEDOR, PLACA, ATIVO) values ('0004', 'AUT2E34', 'A');
insert into CAD_VEICULOINSTRUTOR (VENDEDOR, PLACA, ATIVO) values ('0004', 'MOT3E45', 'A');

insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, COMISSAOVE, SITUACAO, TIPOVEND, LOJAVEND, TELEVEND)
values ('0041', 'MARCOS TEIXEIRA (INSTRUTOR)', '52998224725', 0, 'A', 'I', '01', '11944443333');
insert into CAD_VEICULOINSTRUTOR (VENDEDOR, PLACA, ATIVO) values ('0041', 'AUT4E56', 'A');
insert into VEND01HORARIOINSTRUTOR (VENDEDOR, AULA, DOMINGO, SEGUNDA, TERCA, QUARTA, QUINTA, SEXTA, SABADO)
values ('0041', 1, null, '07:00', '07:00', '07:00', '07:00', '07:00', null);
insert into VEND01HORARIOINSTRUTOR (VENDEDOR, AULA, DOMINGO, SEGUNDA, TERCA, QUARTA, QUINTA, SEXTA, SABADO)
values ('0041', 2, null, '13:00', '13:00', null, '13:00', '13:00', null);
insert into VEND01HORARIOINSTRUTOR (VENDEDOR, AULA, DOMINGO, SEGUNDA, TERCA, QUARTA, QUINTA, SEXTA, SABADO)
values ('0041', 3, null, '18:30', null, '18:30', null, '18:30', null);

-- Bookings of the week of 16.03.2026: two instructors at one date and lesson, a blocked slot, and a lesson booked
-- on a Sunday, when no weekly time exists.
insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, CODCLIE, OBS, COD_USR)
values ('0004', '2026-03-16', 1, '08:00', 'AUT1E23', '000006', 'PRIMEIRA AULA', 1);
insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, CODCLIE, OBS, COD_USR)
values ('0041', '2026-03-16', 1, '07:00', 'AUT4E56', '000005', null, 1);
insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, OBS, COD_USR)
values ('0004', '2026-03-17', 3, '10:00', 'VEÍCULO NA REVISÃO', 1);
insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, CODCLIE, COD_USR)
values ('0004', '2026-03-15', 1, '09:30', 'AUT1E23', '000006', 1);

-- Around the working date, so that the screen opens on an agenda with a booked and a blocked cell.
insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, PLACA, CODCLIE, OBS, COD_USR)
values ('0004', current_date + 1, 2, '09:00', 'AUT1E23', '000006', 'BALIZA', 1);
insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, OBS, COD_USR)
values ('0004', current_date + 2, 4, '14:00', 'INSTRUTOR EM CURSO', 1);
