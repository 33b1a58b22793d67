// The CAD_FOTO rows of FotosDeTeste.h: they need a database made from db/.
#include "apoio/FotosDeTeste.h"
#include "plataforma/dados/ibc.h"

void GravarCadFoto(TIBCConnection& conexao, int id, const std::string& tabela, const std::string& chave,
                   const std::string& bytes)
{
    TIBCQuery q(conexao);
    q.SQL("insert into CAD_FOTO (ID, TABELA, VALORCHAVE, FOTO) values (:ID, :TABELA, :CHAVE, :FOTO)");
    q.ParamByName("ID").AsInteger(id);
    q.ParamByName("TABELA").AsString(tabela);
    q.ParamByName("CHAVE").AsString(chave);
    q.ParamByName("FOTO").AsBlob(bytes);
    q.ExecSQL();
}
