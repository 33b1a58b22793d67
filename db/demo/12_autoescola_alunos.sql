-- Driving school: lesson and exam products (DTECC "82."/"83." + vehicle type: 7 motorcycle, 8 car), a package of
-- ten car lessons, students with CPF and the orders that sold them their lessons and exams. (Vehicles, instructors'
-- vehicles, weekly times and bookings are in their own file.)

insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, COD_MARCA, COD_ARTIGO,
                    CODFORN, DTECE, DTECC, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00081', 'PRÁTICA DE DIREÇÃO - AULA CARRO', '0', '00', '0102', 0, 0, 80.00, 0, 0, '001', 3, 1, '000003', 'A', '82.8',
        'N', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00081', '001', 0, 0);
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, COD_MARCA, COD_ARTIGO,
                    CODFORN, DTECE, DTECC, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00082', 'PRÁTICA DE DIREÇÃO - EXAME CARRO', '0', '00', '0102', 0, 0, 150.00, 0, 0, '001', 3, 1, '000003', 'A', '83.8',
        'N', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00082', '001', 0, 0);
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, COD_MARCA, COD_ARTIGO,
                    CODFORN, DTECE, DTECC, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00083', 'PRÁTICA DE DIREÇÃO - AULA MOTO', '0', '00', '0102', 0, 0, 60.00, 0, 0, '001', 3, 1, '000003', 'A', '82.7',
        'N', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00083', '001', 0, 0);
insert into PROD01 (CODPROD, DESCR, UN, NCM, SIT_TRIB, PRODICM, ICMI, VENDA, CUSTO, MEDIO, GRUPO, COD_MARCA, COD_ARTIGO,
                    CODFORN, DTECE, VENDERPORPESO, CONTROLARLOTE, DATA_CAD)
values ('00084', 'PRÁTICA DE DIREÇÃO - PACOTE 10 AULAS CARRO', '0', '00', '0102', 0, 0, 700.00, 0, 0, '001', 3, 1, '000003', 'A',
        'N', 'N', current_timestamp);
insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('00084', '001', 0, 0);
insert into REC_ITENS (CODPROD, NUMERO, CODCOMP, NUMCOMP, QTDADE, CUSTO) values ('00084', '001', '00081', '001', 10, 0);

insert into CLIE01 (CODCLIE, NOME, TPCLIENT, SIGLA, CPF, TELE, TELE2, UF, CIDA, COD_UF, COD_CIDA, CODAREA, FRETEPORCONTA,
                    DATA_CAD)
values ('000008', 'BRUNO ALVES DE SOUZA', 'S', 'A', '86288366757', '11987651234', '1132325656', 'SP', 'SÃO PAULO', '35',
        '3550308', '001', 'E', current_timestamp);
insert into CLIE01 (CODCLIE, NOME, TPCLIENT, SIGLA, CPF, TELE, UF, CIDA, COD_UF, COD_CIDA, CODAREA, FRETEPORCONTA,
                    DATA_CAD)
values ('000009', 'BEATRIZ SANTOS ROCHA', 'S', 'A', '71428793860', '11976543210', 'SP', 'SÃO PAULO', '35', '3550308',
        '001', 'E', current_timestamp);
-- Without CPF: never a student of the lesson booking.
insert into CLIE01 (CODCLIE, NOME, TPCLIENT, SIGLA, UF, CIDA, COD_UF, COD_CIDA, CODAREA, FRETEPORCONTA, DATA_CAD)
values ('000010', 'BRENO SEM DOCUMENTO', 'S', 'A', 'SP', 'SÃO PAULO', '35', '3550308', '001', 'E', current_timestamp);

-- Bruno: the package of ten car lessons, two single car lessons and the car exam; Beatriz: four motorcycle lessons.
insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO)
values ('01A0000008', 'B', current_date - 2, '01', '000008', '0004', 1010.00, 0);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO)
values ('01A0000008', '01', 'B', 1, '00084', '001', current_date - 2, 1, 700.00);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO)
values ('01A0000008', '01', 'B', 2, '00081', '001', current_date - 2, 2, 80.00);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO)
values ('01A0000008', '01', 'B', 3, '00082', '001', current_date - 2, 1, 150.00);
insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, VENDEDOR, BRUTO, DESCONTO)
values ('01A0000009', 'B', current_date - 1, '01', '000009', '0004', 240.00, 0);
insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, DTA_PED, QTDADE, PRECO)
values ('01A0000009', '01', 'B', 1, '00083', '001', current_date - 1, 4, 60.00);
-- Beatriz' exam is booked although she bought none of that type: it counts against no item.
insert into CLIE01AUTOESCOLAEXAME (CODCLIE, PEDIDO, CODPROD, NUMERO, TVEICULO, DATA, HORA, OBS, COD_USR)
values ('000009', '01A0000009', '00082', '001', '8', current_date + 20, '09:30', 'DETRAN ZONA SUL', 1);

alter sequence GEN_CLIE01 restart with 10;
