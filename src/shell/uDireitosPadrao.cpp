// uDireitosPadrao.cpp
#include "shell/uDireitosPadrao.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include <memory>

namespace shell {

namespace {

// The other station's row, committed meanwhile or still open, stands for ours: the start goes on. For the
// cash account only its one-per-store index counts: an id taken by another writer is a failure, not a row.
constexpr const char* kOutraEstacaoModulo = "    when gdscode unique_key_violation, gdscode no_dup, gdscode lock_conflict do\r\n"
                                            "    begin\r\n"
                                            "    end\r\n";
constexpr const char* kOutraEstacaoCaixa = "    when gdscode no_dup, gdscode lock_conflict do\r\n"
                                           "    begin\r\n"
                                           "    end\r\n";

// A block, so the variables of PSQL stay out of the parameter parsing; every value in it is a literal.
bool ExecutarBloco(TIBCConnection& conexao, const std::string& bloco)
{
    std::unique_ptr<TIBCQuery> escrita;
    core::Sql_QueryCriar(conexao, escrita);
    escrita->ParamCheck(false);
    return core::Sql_Executar(*escrita, bloco, false, true);
}

} // namespace

const std::vector<TDireitoPadrao>& Modulo_DireitosPadraoLista()
{
    static const std::vector<TDireitoPadrao> lista = {
        {"Paga01DespesasDaLoja", "S"},       {"frmCadastroDeVendedores", "N"},
        {"frmCadastroDeArtigo", "N"},        {"frmCadastroDeGrupos", "N"},
        {"frmCadastroDeMarcas", "N"},        {"frmTransferenciaDeProdutos", "N"},
        {"frmCadastroDeFornecedores", "N"},  {"frmBoleto", "N"},
    };
    return lista;
}

bool Modulo_DireitosPadrao(TIBCConnection& conexao)
{
    if (!Loja01Cc_CaixaLojaGarantir(conexao))
        return false;
    for (const auto& d : Modulo_DireitosPadraoLista())
        if (!Modulo_DireitoPadrao(conexao, d.modulo, d.entrar))
            return false;
    return true;
}

bool Loja01Cc_CaixaLojaGarantir(TIBCConnection& conexao)
{
    std::unique_ptr<TIBCQuery> leitura;
    core::Sql_QueryCriar(conexao, leitura);
    if (!core::Sql_Abrir(*leitura,
                         "select l.CodLoja as Loja from Loja01 l\r\n"
                         "where not exists (select lc.id from Loja01_Cc lc where (lc.banco='CL') and "
                         "(lc.loja=l.CodLoja) )\r\n\r\norder by l.CodLoja"))
        return false;
    core::TDynamicStringArray lojas;
    for (; !leitura->Eof(); leitura->Next())
        core::ArrayAdicionaString(lojas, leitura->FieldByName("Loja").AsString());
    leitura->Close();
    for (const auto& loja : lojas)
        if (!Loja01Cc_CaixaLojaIncluir(conexao, loja))
            return false;
    return true;
}

bool Loja01Cc_CaixaLojaIncluir(TIBCConnection& conexao, const std::string& loja)
{
    const std::string l = core::Sql_Texto(loja);
    const std::string caixa = "(lc.Banco = " + core::Sql_Texto("CL") + ") and (lc.Loja = " + l + ")";
    // The generator may stand below ids written before it existed: it is moved past the highest one.
    std::string bloco = "execute block as\r\n"
                        "declare variable vId integer;\r\n"
                        "declare variable vMaior integer;\r\n"
                        "begin\r\n";
    bloco += "  if (not exists (select lc.Id from Loja01_Cc lc where " + caixa + ")) then\r\n";
    bloco += "  begin\r\n"
             "    select coalesce(max(Id), 0) from Loja01_Cc into :vMaior;\r\n"
             "    vId = gen_id(GEN_LOJA01_CC, 1);\r\n"
             "    if (vId <= vMaior) then\r\n"
             "      vId = gen_id(GEN_LOJA01_CC, vMaior - vId + 1);\r\n";
    bloco += "    merge into Loja01_Cc lc using rdb$database on (" + caixa + ")\r\n";
    bloco += "    when not matched then\r\n"
             "      insert (Id, Loja, Banco, Carteira, cedente, agencia, agencia_dig, conta, conta_dig, ativo)\r\n";
    bloco += "      values (:vId, " + l + ", " + core::Sql_Texto("CL") +
             ", 'XX', 'XXXXXXX', 'XXX', 'X', 'XXXXX', 'X', 'S');\r\n";
    bloco += std::string(kOutraEstacaoCaixa) + "  end\r\nend";
    return ExecutarBloco(conexao, bloco);
}

bool Modulo_DireitoPadrao(TIBCConnection& conexao, const std::string& modulo, const std::string& entrar)
{
    const std::string m = core::Sql_Texto(modulo);
    std::string bloco = "execute block as\r\n"
                        "declare variable vUsuario integer;\r\n"
                        "begin\r\n"
                        "  for select u.Codigo from Usuario u\r\n";
    bloco += "      where not exists (select m.Usuario from Modulo m where m.Usuario=u.Codigo and m.Modulo=" + m +
             ")\r\n";
    bloco += "      into :vUsuario do\r\n"
             "  begin\r\n";
    bloco += "    merge into Modulo m using rdb$database on ((m.Usuario = :vUsuario) and (m.Modulo = " + m + "))\r\n";
    bloco += "    when not matched then\r\n"
             "      insert (Modulo, Usuario, Entrar, Incluir, Alterar, Excluir, Pesquisar, Todas_Loja)\r\n";
    bloco += "      values (" + m + ", :vUsuario, " + core::Sql_Texto(entrar) + ", 'S', 'S', 'S', 'S', 'S');\r\n";
    bloco += std::string(kOutraEstacaoModulo) + "  end\r\nend";
    return ExecutarBloco(conexao, bloco);
}

} // namespace shell
