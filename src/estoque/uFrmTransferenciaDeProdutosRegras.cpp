// uFrmTransferenciaDeProdutosRegras.cpp
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include <cstdio>

namespace estoque {

namespace {

constexpr const char* cModulo = "frmTransferenciaDeProdutos";

// The store's tax regime from its switches "RegimeTributario1" to "3"; "0" without one.
std::string RegimeDaLoja(const char* pColuna)
{
    std::string s = "       case\r\n";
    for (const char* n : {"1", "2", "3"})
        s += std::string("         when exists(select 1 from LOJA01_MODULO lm where lm.CODLOJA = p.") + pColuna +
             " and lm.MODULO = 'RegimeTributario" + n + "' and lm.ENTRAR = 'S') then '" + n + "'\r\n";
    return s + "         else '0' end";
}

} // namespace

std::string TipoParaCancelado(const std::string& pTipo)
{
    if (pTipo == "3")
        return "R";
    if (pTipo == "/")
        return "\\";
    return "";
}

std::string TransferenciaDeProdutos_Carimbo(shell::TFrmTransferenciaDeProdutos_Modulo pModulo,
                                            const std::string& pModoPrograma, const std::string& pVersao)
{
    return std::string(pModulo == shell::ModPreTransf ? "PreTransf=Versão " : "Transf=Versão ") + pModoPrograma +
           pVersao;
}

TTransfBotoes TransferenciaDeProdutos_Botoes(const TTransfBotoesFatos& f)
{
    // A transfer needs the pre-transfer right while pre-transfers are in use; the import stays open to all.
    const bool podeTransferir = f.Modulo != shell::ModTransf || !f.PreTransferencia || f.DireitoPre;
    const bool livre = !f.Editando;
    const bool transf = f.Modulo == shell::ModTransf;
    TTransfBotoes b;
    b.Novo = podeTransferir && f.Direitos.Incluir && livre;
    b.Alterar = f.Direitos.Alterar && livre && f.TemDocumento && !f.TemNota;
    b.Excluir = f.Direitos.Excluir && livre && f.TemDocumento && !f.TemNota;
    b.Gravar = b.Cancelar = (f.Direitos.Incluir || f.Direitos.Alterar) && f.Editando;
    b.Pesquisar = f.Direitos.Pesquisa && livre;
    b.Itens = podeTransferir && livre && f.TemDocumento && !f.TemNota;
    b.Conferir = f.TabelaConf && f.DireitoConferir && livre && f.TemDocumento;
    b.ImportarPre = transf && f.PreTransferencia && livre;
    b.Imprimir = livre && f.TemDocumento;
    b.NFe = transf && f.NFe && livre && f.TemDocumento && !f.TemNota;
    b.NFeImprimirDanfe = transf && f.NFeImprimirDanfe && livre && f.TemDocumento && f.TemNota;
    b.NFeCancela = transf && f.NFeCancela;
    b.ItensDigAuto = f.ModoPrograma == "Pdv";
    return b;
}

TTransfStatus TransferenciaDeProdutos_Status(bool pConfTransf, bool pTemDocumento, const std::string& pFone,
                                             const std::string& pNomeConf)
{
    TTransfStatus s;
    if (!pTemDocumento || !pConfTransf)
        return s;
    const std::string nome = Trim(pNomeConf);
    if (pFone == "B") {
        s.Fechada = true;
        s.Cor = clRed;
        s.Texto = "Status: Fechada" + (nome.empty() ? std::string() : " por " + nome);
    } else {
        s.Cor = clBlue;
        s.Texto = nome.empty() ? "Status: Não confirmada" : "Confirmada por " + nome;
    }
    return s;
}

// ---------------------------------------------------------------- the header row

TTransferenciaDeProdutosRegras::TTransferenciaDeProdutosRegras(TIBCConnection& pBanco)
    : IBCTransactionTransf(pBanco), m_banco(pBanco)
{
    QTransferenciaDeProdutos.Name("QTransferenciaDeProdutos");
    cdsNatOper.Name("cdsNatOper");
    cdsNatOper.CriarComCampos({{"Order", ftInteger}, {"Id", ftInteger}, {"Nome", ftString, 50},
                               {"lkIdNome", ftString, 80}, {"Tipo", ftString, 1}});
}

TTransferenciaDeProdutosRegras::~TTransferenciaDeProdutosRegras()
{
    core::TTransacaoEscopo::Descartar(IBCTransactionTransf);
}

const char* TTransferenciaDeProdutosRegras::SqlCabecalho()
{
    static const std::string sql =
        "select p.PEDIDO, p.VENDEDOR, p.BRUTO, p.DESCONTO, p.DATA, p.CONDICAO, p.BANCO, p.FONE, p.LOJA, p.TIPO,\r\n"
        "       p.CPF, p.OBS, p.NF, p.OPERADOR, p.OBSP1, p.OBSP2, p.NUMNOTA, p.PONTUAL, p.TPG, p.PEDIDOORIGEM,\r\n"
        "       p.PEDIDO_LOTE, p.VOLUMEQT, p.VOLUMEDESCR, p.PESOBRT, p.PESOLIQ, p.NFE_CHAVE, p.CODUSR_UPDATE,\r\n"
        "       lo.DESCLOJA as LK_LOJA_ORIGEM, ld.DESCLOJA as LK_LOJA_DESTINO,\r\n"
        "       lo.CNPJ as LKLOJA01_ORIGEMCNPJ, ld.CNPJ as LKLOJA01_DESTINOCNPJ,\r\n"
        "       lo.UF as LKLOJA01_ORIGEM_UF, ld.UF as LKLOJA01_DESTINO_UF,\r\n" +
        RegimeDaLoja("LOJA") + " as LKLOJA01_ORIGEMREGIME,\r\n" + RegimeDaLoja("CONDICAO") +
        " as LKLOJA01_DESTINOREGIME,\r\n"
        "       u1.NOME as LK_USUARIO_NOME, u2.NOME as LK_USUARIO_NOMECONF,\r\n"
        "       (select sum(m.QTDADE) from MOVI01 m where m.PEDIDO = p.PEDIDO and m.TIPO = '3') as LKMOVI01_SUMQTDADE_3,\r\n"
        "       (select sum(m.QTDADE) from MOVI01 m where m.PEDIDO = p.PEDIDO and m.TIPO = '4') as LKMOVI01_SUMQTDADE_4,\r\n"
        "       t.CODTRANSP as lkPedi01Transp_CodTransp, f.NOME as lkPedi01Transp_TranspNome,\r\n"
        "       t.PLACA as lkPedi01Transp_Placa\r\n"
        "from PEDI01 p\r\n"
        "     left join LOJA01 lo on (lo.CODLOJA = p.LOJA)\r\n"
        "     left join LOJA01 ld on (ld.CODLOJA = p.CONDICAO)\r\n"
        // The user columns are texts: compared as texts, so a blank or odd one reads no name and breaks nothing.
        "     left join USUARIO u1 on (cast(u1.CODIGO as varchar(11)) = trim(p.OPERADOR))\r\n"
        "     left join USUARIO u2 on (cast(u2.CODIGO as varchar(11)) = trim(p.BANCO))\r\n"
        "     left join PEDI01TRANSP t on (t.PEDIDO = p.PEDIDO)\r\n"
        "     left join FORN01 f on (f.CODFORN = t.CODTRANSP)\r\n"
        "where (p.PEDIDO = :vpedido)";
    return sql.c_str();
}

bool TTransferenciaDeProdutosRegras::Ler(TIBCQuery& pQuery, const std::string& pPedido)
{
    if (!core::Sql_Abrir(pQuery, SqlCabecalho(), {{"vpedido", TValor(pPedido)}}, true))
        return false;
    QTransferenciaDeProdutos.CopiarDe(pQuery, true, true);
    pQuery.Close();
    return true;
}

bool TTransferenciaDeProdutosRegras::Pesquisar(const std::string& pPedido)
{
    Cancelar();
    TIBCQuery q(m_banco);
    if (Ler(q, pPedido))
        return true;
    QTransferenciaDeProdutos.EmptyTable();
    return false;
}

bool TTransferenciaDeProdutosRegras::TemDocumento() const
{
    return QTransferenciaDeProdutos.Active() && !QTransferenciaDeProdutos.IsEmpty() &&
           QTransferenciaDeProdutos.State() == dsBrowse;
}

bool TTransferenciaDeProdutosRegras::TemNota()
{
    return TemDocumento() && !QTransferenciaDeProdutos.FieldByName("NUMNOTA").IsNull();
}

bool TTransferenciaDeProdutosRegras::Editando() const
{
    const TDataSetState s = QTransferenciaDeProdutos.State();
    return s == dsInsert || s == dsEdit;
}

std::string TTransferenciaDeProdutosRegras::Texto(const char* pCampo)
{
    if (!QTransferenciaDeProdutos.Active() || (QTransferenciaDeProdutos.IsEmpty() && !Editando()))
        return {};
    return QTransferenciaDeProdutos.FieldByName(pCampo).AsString();
}

void TTransferenciaDeProdutosRegras::Novo(const TTransfNovo& n)
{
    Cancelar();
    if (!QTransferenciaDeProdutos.Active()) {
        TIBCQuery q(m_banco);
        Ler(q, "-1");
    }
    TDataSet& d = QTransferenciaDeProdutos;
    d.Append();
    d.FieldByName("OBSP2").AsString(TransferenciaDeProdutos_Carimbo(n.Modulo, n.ModoPrograma, n.Versao));
    d.FieldByName("TIPO").AsString(TfrmTransferenciaDeProdutos_ModuloToTipo(n.Modulo));
    d.FieldByName("OPERADOR").AsString(IntToStr(n.CodUsr));
    d.FieldByName("LK_USUARIO_NOME").AsString(n.NomeUsr);
    d.FieldByName("DATA").AsDateTime(n.DataHoje);
    const THoraPartes h = DecodeTime(n.Agora);
    char hora[8];
    std::snprintf(hora, sizeof hora, "%02d:%02d", h.hora % 100, h.minuto % 100);
    d.FieldByName("CPF").AsString(hora);
    if (!n.ConfTransf) {
        // Nobody confirms at the destination: the author closes it.
        d.FieldByName("BANCO").AsString(IntToStr(n.CodUsr));
        d.FieldByName("FONE").AsString("B");
    }
    if (n.Confeitaria)
        d.FieldByName("PONTUAL").AsFloat(1);
}

bool TTransferenciaDeProdutosRegras::Alterar(std::string& pMensagem)
{
    pMensagem.clear();
    if (!TemDocumento()) {
        pMensagem = "Você deve primeiro selecionar um pedido!";
        return false;
    }
    const std::string pedido = Texto("PEDIDO");
    if (!core::TTransacaoEscopo::Manter(IBCTransactionTransf))
        return false;
    // No wait: a row edited at another station is refused at once rather than freezing this one.
    try {
        TIBCQuery trava(IBCTransactionTransf);
        trava.SQL("select p.PEDIDO from PEDI01 p where p.PEDIDO = :PEDIDO with lock");
        trava.ParamByName("PEDIDO").AsString(pedido);
        trava.Open();
        if (trava.IsEmpty())
            pMensagem = "O pedido " + pedido + " não foi encontrado!";
        trava.Close();
    } catch (const EDatabaseError& e) {
        pMensagem = core::Sql_ErroRegistroEmUso(e)
                        ? "O pedido " + pedido + " está sendo alterado em outra estação!\r\nTente novamente mais tarde."
                        : core::Erro_Traduzir(e.what());
    }
    if (pMensagem.empty()) {
        TIBCQuery q(IBCTransactionTransf);
        if (!Ler(q, pedido))
            pMensagem = "Não foi possível ler o pedido " + pedido + "!";
    }
    if (!pMensagem.empty()) {
        core::TTransacaoEscopo::Descartar(IBCTransactionTransf);
        return false;
    }
    QTransferenciaDeProdutos.Edit();
    if (Trim(Texto("OBSP1")).empty() && cdsNatOper.Active() && cdsNatOper.Locate("Id", TValor(5152)))
        QTransferenciaDeProdutos.FieldByName("OBSP1").AsString(cdsNatOper.FieldByName("lkIdNome").AsString());
    return true;
}

void TTransferenciaDeProdutosRegras::Cancelar()
{
    if (Editando())
        QTransferenciaDeProdutos.Cancel();
    core::TTransacaoEscopo::Descartar(IBCTransactionTransf);
}

bool TTransferenciaDeProdutosRegras::AtribuirLoja(const std::string& pCodigo, const char* pCampo, const char* pNome,
                                                  const char* pUf, const char* pCnpj)
{
    TDataSet& d = QTransferenciaDeProdutos;
    d.FieldByName(pCampo).AsString(pCodigo);
    for (const char* c : {pNome, pUf, pCnpj})
        d.FieldByName(c).Clear();
    if (Trim(pCodigo).empty())
        return false;
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, "select l.DESCLOJA, l.UF, l.CNPJ from LOJA01 l where l.CODLOJA = :CODLOJA",
                         {{"CODLOJA", TValor(pCodigo)}}) ||
        q.Eof())
        return false;
    d.FieldByName(pNome).AsString(q.FieldByName("DESCLOJA").AsString());
    d.FieldByName(pUf).AsString(TrimRight(q.FieldByName("UF").AsString()));
    d.FieldByName(pCnpj).AsString(q.FieldByName("CNPJ").AsString());
    q.Close();
    return true;
}

bool TTransferenciaDeProdutosRegras::AtribuirLojaOrigem(const std::string& pCodigo)
{
    return AtribuirLoja(pCodigo, "LOJA", "LK_LOJA_ORIGEM", "LKLOJA01_ORIGEM_UF", "LKLOJA01_ORIGEMCNPJ");
}

bool TTransferenciaDeProdutosRegras::AtribuirLojaDestino(const std::string& pCodigo)
{
    return AtribuirLoja(pCodigo, "CONDICAO", "LK_LOJA_DESTINO", "LKLOJA01_DESTINO_UF", "LKLOJA01_DESTINOCNPJ");
}

void TTransferenciaDeProdutosRegras::VerificarAntesDeGravar()
{
    if (Texto("LOJA") == Texto("CONDICAO"))
        throw ETransferencia("A loja Destino não pode ser igual a loja Origem !", "CONDICAO");
}

TTransfDireitos TTransferenciaDeProdutosRegras::CarregarDireitos()
{
    TTransfDireitos d;
    d.Incluir = shell::Acesso_ModuloDireito(cModulo, "INCLUIR");
    d.Alterar = shell::Acesso_ModuloDireito(cModulo, "ALTERAR");
    d.Excluir = shell::Acesso_ModuloDireito(cModulo, "EXCLUIR");
    d.Pesquisa = shell::Acesso_ModuloDireito(cModulo, "PESQUISAR");
    return d;
}

bool TTransferenciaDeProdutosRegras::TabelaConfExiste()
{
    if (m_tabelaConf < 0) {
        TIBCQuery q(m_banco);
        m_tabelaConf = core::Sql_Abrir(q, "select 1 from RDB$RELATIONS r where r.RDB$RELATION_NAME = 'MOVI01_CONF'") &&
                       !q.Eof();
        q.Close();
    }
    return m_tabelaConf > 0;
}

} // namespace estoque
