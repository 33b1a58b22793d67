-- The supplier register now reads its four rights from MODULO instead of allowing them to everyone: the users who
-- already have a row of the register keep what it allowed them, until an administrator narrows it.
update MODULO set INCLUIR = 'S', ALTERAR = 'S', EXCLUIR = 'S', PESQUISAR = 'S'
where MODULO = 'frmCadastroDeFornecedores';
