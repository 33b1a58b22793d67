-- The customer-return screen now reads its four rights from MODULO instead of allowing them to everyone who may
-- enter it: the users who may enter it keep what it allowed them, until an administrator narrows it.
update MODULO set INCLUIR = 'S', ALTERAR = 'S', EXCLUIR = 'S', PESQUISAR = 'S'
where MODULO = 'frmDevolucaoDeProdutos' and ENTRAR = 'S';
