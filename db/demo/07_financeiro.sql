-- Chart of accounts, bank account and balances, store cash accounts, card acquirers with their rates,
-- and the e-mail account of the fiscal documents (its password is set on the screen, never here).

insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO_CONTA, TIPO, ATIVA, EXCLUIDO, LOJA) values (1, '1', 'RECEITAS', 'SINTETICA', 'RECEITA', 1, 0, 0);
insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO_CONTA, TIPO, ATIVA, EXCLUIDO, LOJA) values (2, '1.01', 'VENDAS DE MERCADORIAS', 'ANALITICA', 'RECEITA', 1, 0, 0);
insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO_CONTA, TIPO, ATIVA, EXCLUIDO, LOJA) values (3, '2.01', 'ALIMENTAÇÃO', 'ANALITICA', 'DESPESA', 1, 0, 0);
insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO_CONTA, TIPO, ATIVA, EXCLUIDO, LOJA) values (4, '2.02', 'MATERIAL DE LIMPEZA', 'ANALITICA', 'DESPESA', 1, 0, 0);
insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO_CONTA, TIPO, ATIVA, EXCLUIDO, LOJA) values (5, '2.03', 'FRETES E CARRETOS', 'ANALITICA', 'DESPESA', 1, 0, 0);
insert into PLANOCONTA (REDUZIDA, CODIGO, DESCRICAO, TIPO_CONTA, TIPO, ATIVA, EXCLUIDO, LOJA) values (6, '2.04', 'CONTA ANTIGA', 'ANALITICA', 'DESPESA', 0, 1, 0);

-- Account 1 is the company's default account; 2 and 3 are the stores' own cash.
insert into LOJA01_CC (ID, LOJA, CEDENTE, BANCO, CARTEIRA, AGENCIA, AGENCIA_DIG, CONTA, CONTA_DIG, ATIVO, MORA, MULTA, PROTESTO,
                       NOSSONUMERO, REMESSA, LOTE, ACEITE, CONVENIO, MODALIDADEVARIACAO, ESPECIEDOC, CODGCLI, MENSAGEM1, MENSAGEM2,
                       MENSAGEM8, CEDENTEWS_ENVPORAPI)
values (1, '01', '123456', '001', '17', '1234', '5', '123456', '7', 'S', 1, 2, 0, 0, 0, 0, 'N', '1234567', '019', 'DM', '',
        'NÃO RECEBER APÓS 30 DIAS DO VENCIMENTO', 'APÓS O VENCIMENTO COBRAR MULTA DE 2%', 'CONTA MOVIMENTO', 'N');
insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO, REMESSA, LOTE, MENSAGEM8) values (2, '01', 'CL', 'S', 0, 0, 0, 'CAIXA LOJA 01');
insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO, REMESSA, LOTE, MENSAGEM8) values (3, '02', 'CL', 'S', 0, 0, 0, 'CAIXA LOJA 02');

insert into BANC01 (CONTA, BANCO, SALDO) values ('1', '001', 15230.45);
insert into BANC01 (CONTA, BANCO, SALDO) values ('2', 'CL', 850);
insert into BANC01 (CONTA, BANCO, SALDO) values ('3', 'CL', 420);

-- Card acquirers; the first acquirer row of a store is its default.
insert into CAD_ADQUIRENTE (ID, NOME) values (1, 'ADQUIRENTE ALFA');
insert into CAD_ADQUIRENTE (ID, NOME) values (2, 'ADQUIRENTE BETA');
insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (1, 1, '01', 'N');
insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (2, 2, '01', 'S');
insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (3, 1, '02', 'N');
insert into CAD_ADQUIRENTETAXA (IDTAXA, IDADQUIRENTE, DEBITO, ROTATIVO, PARC2A6, PARC7A12, PARCACIMA12, ADICPARC)
values (1, 1, 1.49, 2.99, 3.49, 3.99, 4.49, 1.2);
insert into CAD_ADQUIRENTETAXA (IDTAXA, IDADQUIRENTE, DEBITO, ROTATIVO, PARC2A6, PARC7A12, PARCACIMA12, ADICPARC)
values (2, 2, 1.29, 2.79, 3.29, 3.79, 4.29, 1.5);
insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'DEMO DÉBITO');
insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'DEMO CRÉDITO');
insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '02', 'DEMO CRÉDITO');
insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (2, '01', 'DEMO CRÉDITO');

insert into CAD_EMAIL (ID, SMTP, PORTA, USUARIO, SENHA, SSL) values (1, 'smtp.demonstracao.invalid', 587, 'nfe@demonstracao.invalid', null, 'S');
update PARAM01 set NFE_EMAIL = 1;

-- A closed remittance of boletos without items (the screen offers to delete it).
insert into REMESSA (NR_REM) values (1);
